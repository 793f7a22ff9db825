# A mail sent with quellbrook-server is announced, listed, read and claimed, and does not come again. Of its rewards,
# only those that are sound are shown and paid.
source tests/programs/common

mkdir "$work/game"
"$bin/quellbrook-play" --data "$work/game" --save tests/saves/early.json <<< ready > /dev/null 2>&1
ask() { sqlite3 "$work/game/server.db" "$1"; }
[ "$(ask 'SELECT count(*) FROM notices')" -gt 0 ] || fail "closing the game scheduled no notices"

"$bin/quellbrook-server" --data "$work/game" mail "$(ask 'SELECT DISTINCT player FROM notices')" --title 'Thank you' \
    --content 'For your trouble.' --reward 'addToGems|oops' --reward 'addToGems|500' --reward 'addToGems|-1000000' \
    --reward 'addToGems|2147483647' --reward 'offlineRevenue|-3' > /dev/null

open_mailbox=('tap Menu/Setting' 'wait 0.5' 'tap EmailItem' 'wait 0.5')
play ready 'until Setting/EmailIcon 10' "${open_mailbox[@]}" 'tap "Thank you"' 'until "For your trouble." 1' \
    'wait 0.5' 'tap CollectButton' 'until NoListText 1' 'expect gem > 500' 'expect gem < 1000' \
    'expect offlineRevenue == 0'
[ "$(ask 'SELECT count(*) FROM mails')" = 0 ] || fail "the server still has the mail"

play ready 'wait 6' 'gone Setting/EmailIcon 0' "${open_mailbox[@]}" 'until NoListText 1' 'expect gem > 500' 'expect gem < 1000'
