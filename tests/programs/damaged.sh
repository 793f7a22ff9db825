# Whatever is done to the preferences file, killed or not, the next start is the same player with the same record, which
# comes back from the server. ROUNDS sets how often each damage is done, DAMAGES which are done.
source tests/programs/common
prefs=$work/game/preferences.db

# As play, but a file that was set aside is no fault of the game.
play_damaged() {
    printf '%s\n' "$@" > "$work/script"
    "$bin/quellbrook-play" --data "$work/game" "$work/script" > "$work/replies" 2> "$work/log" ||
        fail "$(tail -n 5 "$work/replies" "$work/log")"
    ! grep '^error: ' "$work/log" | grep -v 'set aside' || fail "the game reported errors"
}

size() { stat -c %s "$1"; }

damage() {
    case $1 in
    garbage) head -c "$(size "$prefs")" /dev/urandom > "$prefs" ;;
    cut-in-half) truncate -s $(($(size "$prefs") / 2)) "$prefs" ;;
    header-overwritten) head -c 100 /dev/urandom | dd of="$prefs" conv=notrunc status=none ;;
    emptied) : > "$prefs" ;;
    removed) rm -f "$prefs" "$prefs-wal" "$prefs-shm" ;;
    # The log of the last writes, as a kill leaves it, cut short or overwritten.
    log-cut) [ ! -e "$prefs-wal" ] || truncate -s $(($(size "$prefs-wal") / 2)) "$prefs-wal" ;;
    log-garbage) [ ! -e "$prefs-wal" ] || head -c "$(size "$prefs-wal")" /dev/urandom > "$prefs-wal" ;;
    # Not damage but a limit: with files allowed no more than 16 KB, a write is refused and the game plays on.
    size-limit)
        local status=0
        (ulimit -f 16 && printf 'ready\nwait 5\n' | "$bin/quellbrook-play" --data "$work/game" > /dev/null 2>&1) ||
            status=$?
        ((status != 128 + 25)) || fail "killed by the file-size limit"
        ;;
    *) fail "no such damage: $1" ;;
    esac
}

echo ready | "$bin/quellbrook-play" --data "$work/game" --save tests/saves/early.json > /dev/null 2>&1
# Long enough for the record to reach the server.
play ready 'wait 5' 'expect reg_time != 0' 'expect user_id != none'
player=$(tail -n 1 "$work/replies")
registered=$(tail -n 2 "$work/replies" | head -n 1)

for _ in $(seq "${ROUNDS:-1}"); do
    for kind in ${DAMAGES:-garbage cut-in-half header-overwritten emptied removed log-cut log-garbage size-limit}; do
        { echo ready; yes $'wait 3\naway 1'; } | "$bin/quellbrook-play" --data "$work/game" > /dev/null 2>&1 &
        sleep "0.$((RANDOM % 900 + 100))"
        kill -KILL $!
        wait 2> /dev/null
        damage "$kind"

        play_damaged ready 'wait 3' 'expect new_user == false' 'expect reg_time != 0' 'expect user_id != none' ||
            fail "$kind"
        [ "$(tail -n 1 "$work/replies")" = "$player" ] || fail "$kind: another player"
        [ "$(tail -n 2 "$work/replies" | head -n 1)" = "$registered" ] || fail "$kind: the record is another"
    done
done
