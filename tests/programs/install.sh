# Installed below a prefix, the game finds what it reads there and starts from any folder, and its desktop entry, its
# icons and its AppStream description lie where desktops and software centres look for them.
source tests/programs/common
build=$1
id=org.quellbrook.Quellbrook
DESTDIR=$work/root cmake --install "$build" --prefix /opt/quellbrook > /dev/null
prefix=$work/root/opt/quellbrook

for file in bin/quellbrook share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/quellbrook/assets/settings.json; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    file=share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(file -b "$prefix/$file")" = "PNG image data, $size x $size, 8-bit/color RGBA, non-interlaced" ] ||
        fail "$file is $(file -b "$prefix/$file")"
done
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/validation" 2>&1 ||
    fail "the AppStream description is not valid: $(cat "$work/validation")"

Xvfb -noreset -nolisten tcp -displayfd 3 -screen 0 540x960x24 3> "$work/display" 2> /dev/null &
eventually test -s "$work/display"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && DISPLAY=:$(cat "$work/display") XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy \
    exec ${QUELLBROOK_EMULATOR:-} "$prefix/bin/quellbrook" 2> "$work/log") &
game=$!
eventually grep -qs '"PrivacyPolicy"' "$work/data/quellbrook/analytics.jsonl"
kill -TERM $game
wait $game || fail "it closed with status $?: $(cat "$work/log")"
! grep '^error: ' "$work/log" || fail "the game reported errors"
