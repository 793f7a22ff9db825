# On a phone's upright screen of 720 x 1440 every panel of the tour fits: no text sticks out of its place, and each
# panel's frame lies whole on the screen.
source tests/programs/common
size=(720 1440)

# After each panel has opened and settled, the screen is described.
awk '{ print } /^until [A-Za-z]*Panel / { print "wait 0.6"; print "screen" }' tests/play/tour.play > "$work/tour.play"
"$bin/quellbrook-play" --now 1800000000 --save tests/saves/late.json --size "${size[0]}x${size[1]}" "$work/tour.play" \
    > "$work/replies" 2> "$work/log" || fail "the tour stopped: $(tail -n 2 "$work/replies")"
! grep '^error: ' "$work/log" || fail "the game reported errors"

python3 - "$work/replies" "${size[@]}" <<'CHECK' || fail "a panel does not fit the phone's screen"
import json, sys
# What shows is clipped to the screen, so a panel that does not fit is one whose parts reach its edge.
width, height = int(sys.argv[2]), int(sys.argv[3])
faults, panels = [], set()
for line in open(sys.argv[1]):
    reply = json.loads(line)
    if not reply.get("panels"):
        continue
    top = reply["panels"][-1]
    parts = [widget for widget in reply["widgets"] if f"/{top}/" in widget["path"]]
    panels.add(top)
    for widget in parts:
        x, y, w, h = widget["rect"]
        if widget.get("overflows"):
            faults.append(f"{top}: the text of {widget['path']} overflows: {widget['text']!r}")
        if x <= 0 or y <= 0 or x + w >= width or y + h >= height:
            faults.append(f"{top}: {widget['path']} reaches the edge at {widget['rect']}")
print("\n".join(faults), file=sys.stderr)
sys.exit(1 if faults or len(panels) < 20 else 0)
CHECK
