# Knowing a player's UID, or the secret that ships with the game, lets nobody into quellbrook-server as that player.
source tests/programs/common

mkdir "$work/game" "$work/server"
"$bin/quellbrook-server" --data "$work/server" --port 0 > "$work/address" &
eventually grep -q http:// "$work/address"
address=$(grep -o 'http://[^ ]*' "$work/address")
echo "{\"gameHost\": \"$address\", \"configHost\": \"$address\"}" > "$work/game/settings.json"

play ready 'wait 5' 'expect reg_time != 0'
player=$(sqlite3 "$work/server/server.db" "SELECT id FROM players")
[ -n "$player" ] || fail "the game did not register"
[ "$(stat -c %a "$work/server/server.secret")" = 600 ] || fail "the server's secret is not kept for its owner alone"

# E(text) and its inverse, as docs/server.md gives them, with the secret of assets/settings.json.
shipped=$(sed -n 's/.*"aesSecret": *"\([^"]*\)".*/\1/p' assets/settings.json)
hex=$(printf '%s' "$shipped" | od -An -tx1 | tr -d ' \n')
encipher() { printf '%s' "$1" | openssl enc -aes-128-cbc -K "$hex" -iv "$hex" -base64 -A; }
decipher() { openssl enc -d -aes-128-cbc -K "$hex" -iv "$hex" -base64 -A; }
login() { curl -s "${address}aes/login/yarrowin?$(encipher "ywsession=$1")" | decipher; }

claim="$player.0123456789abcdef01234567"
forged="$claim.$(printf '%s' "$claim" | openssl dgst -sha256 -hmac "$shipped" -hex | sed 's/.* //')"
for key in "$forged" "$player"; do
    answer=$(login "$key")
    echo "$answer" | grep -q '"code":403' || fail "a forged key let a stranger in: $answer"
done

# Nor does asking the account service, without the device's credential.
answer=$(curl -s -X POST --data-binary "$(encipher "{\"uid\":\"$player\",\"credential\":\"guess\"}")" \
    "${address}aes/account/key" | decipher)
echo "$answer" | grep -q '"code":403' || fail "the account service gave a stranger a key: $answer"

# The game itself still comes back as the same player.
play ready 'expect reg_time != 0'
[ "$(sqlite3 "$work/server/server.db" "SELECT count(*) FROM players")" = 1 ] || fail "the second start made a new player"
