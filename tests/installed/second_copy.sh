#!/bin/sh
# second_copy.sh GAME: a second launch on the same save starts no second game: it says in a box that the game is open
# already, and ends, and the first plays on, also with a folder in the place of the lock file. Once the first has been
# killed, the next one starts as ever. With $WINE set, the Windows build is played under wine.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen
# Whatever lies in the lock file's place, here a folder, is no way around the lock.
mkdir "${save%/*}/pmzl.lock"
open_already="Pemma Zindle is open already"

launch "$1" 2>/dev/null &
game=$!
await "the game's window was shown" shows_window
first=$game first_window=$window
# How many of the game's windows are open.
game_windows() {
  count=0
  for each in $(xdotool search --maxdepth 1 --class ''); do
    [ "$(xdotool getwindowname "$each" 2>/dev/null)" != "Pemma Zindle" ] || count=$((count + 1))
  done
  echo "$count"
}
# Wine now and then has a game's window twice, or not at all, for a moment as it sets the window up: a second game's
# window stays.
says_open_already() {
  [ "$(game_windows)" -le 1 ] || { sleep 1 && [ "$(game_windows)" -le 1 ]; } || fail "a second game was started"
  shows_box "$open_already"
}

launch "$1" 2>"$scratch/said" &
game=$!
await "the second copy said the game is open" says_open_already
close_box
wait "$game" || fail "the second copy did not end cleanly"
[ -n "${WINE:-}" ] || grep -q "open already, so it was not started a second time" "$scratch/said" ||
  fail "standard error was not told"
game=$first
sleep 1
kill -0 "$game" 2>/dev/null || fail "the first game ended with the second"
[ "$(game_windows)" = 1 ] || fail "$(game_windows) game windows are open"

# The system lets go of a killed game's lock.
kill -KILL "$game"
wait "$game" || :
box=$first_window game=$$
await "the killed game's window was gone" is_closed
launch "$1" 2>/dev/null &
game=$!
await "the game's window was shown after the first was killed" shows_window
! shows_box "$open_already" || fail "a killed game kept the next one out"
kill -KILL "$game"
wait "$game" || :
game=
