# The game against quellbrook-server over HTTP: a changed table arrives, and the record outlives the device's copy.
source tests/programs/common

cp -r assets "$work/sources"
sed -i -E 's/"gem": *[0-9]+/"gem": 4321/' "$work/sources/tables/init_data.json"
"$bin/quellbrook-tables" "$work/sources" "$work/changed" "$work/readable"

mkdir "$work/game" "$work/server"
"$bin/quellbrook-server" --data "$work/server" --config "$work/changed/cache" --port 0 > "$work/address" &
eventually grep -q http:// "$work/address"
address=$(grep -o 'http://[^ ]*' "$work/address")
echo "{\"gameHost\": \"$address\", \"configHost\": \"$address\"}" > "$work/game/settings.json"

play ready 'expect gem == 4321' 'wait 5' 'expect reg_time != 0'
registered=$(tail -n 1 "$work/replies")
[ ! -e "$work/game/server.db" ] || fail "the built-in server was used"

sqlite3 "$work/game/preferences.db" "DELETE FROM preferences WHERE key LIKE 'local\_%' ESCAPE '\'"
play ready 'expect reg_time != 0'
[ "$(tail -n 1 "$work/replies")" = "$registered" ] || fail "the second start made a new player"
