# Killed at any moment, the game starts again with a whole record. KILLS sets how often, SEED the moments.
source tests/programs/common

seed=${SEED:-$((($(date +%s%N) / 1000) % 32768))}
RANDOM=$seed
echo "kill moments from SEED=$seed"

echo ready | "$bin/quellbrook-play" --data "$work/game" --save tests/saves/early.json > /dev/null 2>&1
play ready 'expect reg_time != 0'
registered=$(tail -n 1 "$work/replies")

for _ in $(seq "${KILLS:-8}"); do
    { echo ready; yes $'wait 3\naway 1'; } | "$bin/quellbrook-play" --data "$work/game" > /dev/null 2>&1 &
    delay=0.$((RANDOM % 900 + 100))
    echo "killed after $delay s"
    sleep "$delay"
    kill -KILL $!
    wait 2> /dev/null

    play ready 'expect new_user == false' 'expect reg_time != 0'
    [ "$(tail -n 1 "$work/replies")" = "$registered" ] || fail "the record is another"
done
