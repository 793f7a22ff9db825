# A session that ends during play leaves only the way out, above whatever opens after the notice.
source tests/programs/common

mkdir "$work/game"
mkfifo "$work/commands"
"$bin/quellbrook-play" --data "$work/game" < "$work/commands" > "$work/replies" 2> "$work/log" &
exec 3> "$work/commands"
echo ready >&3
eventually grep -q '"ok"' "$work/replies"
player=$(sqlite3 "$work/game/preferences.db" "SELECT substr(key, 7) FROM preferences WHERE key LIKE 'local\_%' ESCAPE '\'")
"$bin/quellbrook-server" --data "$work/game" expire "$player" > /dev/null

printf '%s\n' 'until WarningPanel 20' 'until TutorialPanel 30' 'tap YesButton' 'wait 1' >&3
exec 3>&-
wait $! || true
[ "$(grep -c '"ok":true' "$work/replies")" = 4 ] || fail "$(tail -n 3 "$work/replies")"
tail -n 1 "$work/replies" | grep -q 'the game has quit' || fail "the notice did not quit the game"
! grep '^error: ' "$work/log" || fail "the game reported errors"
