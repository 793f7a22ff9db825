# The real window on a virtual display answers the real mouse, and closes in good order.
source tests/programs/common
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=none LC_ALL=C
unset WAYLAND_DISPLAY
events=$work/quellbrook/analytics.jsonl

! env -u DISPLAY "$bin/quellbrook" 2> "$work/log" || fail "it ran with no display"
[ "$(wc -l < "$work/log")" = 1 ] || fail "no display takes one line to say, not: $(cat "$work/log")"

Xvfb -displayfd 3 -screen 0 600x800x24 3> "$work/display" 2> /dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

"$bin/quellbrook" 2> "$work/log" &
game=$!
eventually xdotool search --name Quellbrook > "$work/window"
eval "$(xdotool getwindowgeometry --shell "$(head -n 1 "$work/window")")"
[ "$HEIGHT" -gt "$WIDTH" ] && [ "$HEIGHT" -le 800 ] || fail "the window is $WIDTH x $HEIGHT"

# The driver says where the button lies on a screen of this size.
read -r x y width height < <(printf 'until AllowButton\nscreen\n' |
    "$bin/quellbrook-play" --size "${WIDTH}x$HEIGHT" 2> /dev/null |
    grep -o 'AllowButton","text":"[^"]*","rect":\[[^]]*' | sed -E 's/.*\[//; s/\.[0-9]+//g; s/,/ /g')
accept() {
    xdotool mousemove --window "$WINDOW" $((x + width / 2)) $((y + height / 2)) click 1
    grep -qs StartGameOver "$events"
}
eventually accept
eventually grep -q LoadingComplete "$events"

kill -TERM $game
wait $game || fail "it closed with status $?: $(cat "$work/log")"
! grep '^error: ' "$work/log" || fail "the game reported errors"
