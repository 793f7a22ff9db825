# A build for another processor gives the very replies of the host's own build to the same scripts and seeds: a new
# player whom the bot brings along and the monkey then plays, and the monkey let loose on the sample records.
source tests/programs/common
host=$2
[ -x "$host/quellbrook-play" ] || fail "there is no host build in $host to compare with"

# Plays the commands, given one an argument, with the driver's options in $options, on both builds.
compare() {
    local name=$1
    shift
    printf '%s\n' "$@" screen record > "$work/$name.play"
    for side in host own; do
        local program=$bin/quellbrook-play
        [ $side = own ] || program=$host/quellbrook-play
        "$program" --now 1800000000 "${options[@]}" "$work/$name.play" > "$work/$name.$side" 2> "$work/log" ||
            fail "$name on the $side build: $(tail -n 3 "$work/log")"
    done
    cmp -s "$work/$name.host" "$work/$name.own" ||
        fail "$name parts at reply $(cmp "$work/$name.host" "$work/$name.own" | grep -o 'line [0-9]*'):
$(diff <(tr , '\n' < "$work/$name.host") <(tr , '\n' < "$work/$name.own") | head -n 8)"
}

options=(--seed 1)
compare new-player ready 'bot 1800' 'monkey 120'
options=(--seed 5 --save tests/saves/late.json)
compare late ready 'monkey 240' 'bot 60'
options=(--seed 6 --save tests/saves/event.json)
compare event ready 'monkey 240' 'bot 60'
