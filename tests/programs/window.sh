# The real window on a virtual display answers the real mouse, wheel and Escape key, and closes in good order.
source tests/programs/common
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=none LC_ALL=C
unset WAYLAND_DISPLAY
data=$work/quellbrook
save=tests/saves/early.json

reported() {
    grep -qs "$1" "$data/analytics.jsonl"
}

# Sets $game, and the window's $WINDOW, $WIDTH and $HEIGHT.
open_window() {
    "$bin/quellbrook" 2> "$work/log" &
    game=$!
    eventually xdotool search --name Quellbrook > "$work/window"
    eval "$(xdotool getwindowgeometry --shell "$(head -n 1 "$work/window")")"
}

expect_clean_exit() {
    wait $game || fail "it closed with status $?: $(cat "$work/log")"
    ! grep '^error: ' "$work/log" || fail "the game reported errors"
}

# Plays the commands on standard input at the window's size, with the driver's options as arguments.
rehearse() {
    "$bin/quellbrook-play" --size "${WIDTH}x$HEIGHT" "$@" /dev/stdin 2> /dev/null
}

# The middle of a button, from the driver's reply to "screen".
middle_of() {
    grep -o "$1"'","text":"[^"]*","rect":\[[^]]*' | sed 's/.*\[//' | awk -F, '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}

mouse() {
    xdotool mousemove --window "$WINDOW" "$@"
}

! env -u DISPLAY "$bin/quellbrook" 2> "$work/log" || fail "it ran with no display"
[ "$(wc -l < "$work/log")" = 1 ] || fail "no display takes one line to say, not: $(cat "$work/log")"

# A square screen is a desktop's, where the game opens a window of its own shape; an upright one would be filled.
Xvfb -noreset -displayfd 3 -screen 0 800x800x24 3> "$work/display" 2> /dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

# A new player clicks the privacy policy away, and the game is closed from outside.
open_window
[ "$HEIGHT" -gt "$WIDTH" ] && [ "$HEIGHT" -le 800 ] || fail "the window is $WIDTH x $HEIGHT"
allow=$(printf 'until AllowButton\nscreen\n' | rehearse | middle_of AllowButton)
accept() {
    mouse $allow click 1
    reported StartGameOver
}
eventually accept
eventually reported LoadingComplete
kill -TERM $game
expect_clean_exit

# This point is bare floor until the view is zoomed out, which brings an empty plot under it.
plot="$((WIDTH * 94 / 100)) $((HEIGHT * 49 / 100))"
quit=$(printf '%s\n' ready "wait 2" "tap $plot" "wait 1" back "until WarningPanel 1" "wait 1" screen |
    rehearse --save $save | middle_of YesButton) || fail "something lies at $plot before the zoom"

# The record's date lies ahead, so that even a slow start is not greeted as a return from an absence.
rm -r "$data"
echo ready | rehearse --save $save --data "$data" --now $(($(date +%s) + 600)) > /dev/null
open_window
zoom_out_and_tap() {
    mouse $plot click --repeat 5 --delay 20 5 sleep 0.5 click 1 sleep 0.5
    reported BuildingHUDIconTap
}
eventually zoom_out_and_tap

# One Escape closes the panel, and a later one asks whether to quit.
back_out() {
    xdotool key Escape sleep 1.2
    mouse $quit click 1 2> /dev/null
    ! kill -0 $game 2> /dev/null
}
eventually back_out
expect_clean_exit
