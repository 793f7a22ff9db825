# Killed while the wheel's prize is on show, the game pays that prize at the next start, and only then.
source tests/programs/common

mkfifo "$work/commands"
"$bin/quellbrook-play" --data "$work/game" --save tests/saves/wheel.json < "$work/commands" > "$work/spun" 2> /dev/null &
game=$!
# Held open, so that the game waits for more instead of closing.
exec 3> "$work/commands"
printf '%s\n' ready 'until AdDial 270' 'wait 0.5' 'tap AdDial/Btn' 'wait 0.5' 'tap ClaimButton' \
    'until DialAwardPanel 5' 'wait 0.5' record >&3
eventually grep -q '"record"' "$work/spun"
kill -KILL "$game"
wait "$game" 2> /dev/null || true
exec 3>&-

prize=$(tail -n 1 "$work/spun" | grep -o '"owed_rewards":\[{[^]]*' | grep -o '"rewards":\["[^"]*' | cut -d '"' -f 4 || true)
[ -n "$prize" ] || fail "nothing is owed while the prize is on show"

play ready 'expect spinTimes == 1' 'expect owed_rewards.length == 0'
grep -qF "Paying what was owed when the game stopped: $prize" "$work/log" || fail "the prize $prize was not paid"
play ready 'expect spinTimes == 1'
! grep -q "Paying what was owed" "$work/log" || fail "the prize was paid twice"
