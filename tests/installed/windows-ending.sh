#!/bin/sh
# windows-ending.sh GAME: under wine, the ways Windows ends a program end the game at once, whatever it shows, with
# its box, and it stores what she did first: its window closed as from the taskbar while a box says that storing
# fails, taskkill while a box says that her save was damaged, and a logout while she plays, and while a second copy
# says that the game is open already.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen

# ends_promptly WINDOWS WHAT: each game of $games, told to end at $told, has ended with the box $box. Wine, on a screen
# with no window manager, waits two seconds for each window that it takes away to be withdrawn, which Windows does
# not: a game has six seconds for its own end and wine's, which take one or two on an idle machine and several on a
# busy one, and two more for each of the WINDOWS it had. One that goes on is waited for twenty.
ends_promptly() {
  for each in $games; do
    timeout 20 tail --pid="$each" -f /dev/null || fail "told to end, the game went on ($2)"
  done
  took=$((($(date +%s%N) - told) / 1000000))
  [ "$took" -le $((6000 + 2000 * $1)) ] || fail "told to end, the game took $took ms to end ($2)"
  is_closed || fail "the box was left on the screen ($2)"
  echo "$2: ended in $took ms"
}

# The failing store's box, and the game's window closed from the taskbar meanwhile.
launch "$1" 2>/dev/null &
game=$!
await "the game's window was shown" shows_window
await "the first picture was shown" picture_is_shown
await "the game stored" is_saved times_played
mkdir "$save.new"
await "the failing store was said" shows_box "Pemma Zindle cannot save now"
told=$(date +%s%N)
"$here/close_window.py" "$window"
games=$game
ends_promptly 2 "its window closed under the failing store's box"
wait "$game" || fail "the game did not end cleanly when its window was closed under a box"
rmdir "$save.new"

# The damaged save's box, which comes before the window, and taskkill, which closes every window of the program.
head -c 5000 /dev/urandom >"$save"
launch "$1" 2>/dev/null &
game=$!
await "the kept save was told of" shows_box "Pemma Zindle found her saved game damaged"
told=$(date +%s%N)
"$wine" taskkill /IM pemma-zindle.exe >/dev/null
games=$game
ends_promptly 1 "taskkill under the damaged save's box"
wait "$game" || fail "the game did not end cleanly with taskkill"
[ -f "${save%/*}/pmzl.ini.damaged-1" ] || fail "the damaged save was not kept"
[ -f "$save" ] || fail "the game ended by taskkill stored nothing"
rm "${save%/*}/pmzl.ini.damaged-1"

# A logout while she plays: the system ends the program once the game has answered that the session ends. Wine kills
# the program's side on Linux then, so its status is wine's, not the game's.
write_start_save "$save"
launch "$1" 2>/dev/null &
game=$!
await "the game's window was shown to log out from" shows_window
await "the first picture was shown to log out from" picture_is_shown
# No box is up: the window must go.
box=$window
stored_anew
told=$(date +%s%N)
"$wine" wineboot --end-session
games=$game
ends_promptly 1 "a logout while she plays"
wait "$game" || :
stored || fail "the game did not store what she did before the session ended"

# A logout while a second copy says that the game is open already: both end, and the first stores.
launch "$1" 2>/dev/null &
game=$!
first=$game
await "the game's window was shown again" shows_window
launch "$1" 2>/dev/null &
game=$!
second=$game
await "the second copy said the game is open" shows_box "Pemma Zindle is open already"
game=$first
stored_anew
told=$(date +%s%N)
"$wine" wineboot --end-session
games="$first $second"
ends_promptly 2 "a logout under the second copy's box"
wait "$first" "$second" || :
game=
stored || fail "the first game did not store what she did before the session ended"
