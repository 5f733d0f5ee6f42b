#!/bin/sh
# second_copy.sh GAME: a second launch on the same save starts no second game: it says in a box that the game is open
# already, and ends, and the first plays on, also with a folder in the place of the lock file. Once the first has been
# killed, the next one starts as ever. A game whose folder was removed, on Linux, finds its save held by a second game
# and says so. With $WINE set, the Windows build is played under wine.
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
box=$first_window
killed_keeps_none_out "$1" "its window"

# Whether a game has stored in the folder as it is now.
has_stored() { [ -f "$save" ] && is_saved times_played; }

# The folder removed while a game plays, and a second one started: on Windows the lock lives apart from the folder, so
# the second says that the game is open already, and the first stores on in the folder made again.
if [ -n "${WINE:-}" ]; then
  rm -rf "${save%/*}"
  write_start_save "$save"
  launch "$1" 2>/dev/null &
  first=$! game=$!
  await "the first game stored" is_saved times_played
  rm -rf "${save%/*}"
  launch "$1" 2>/dev/null &
  game=$!
  await "the second copy said the game is open, its folder removed" says_open_already
  close_box
  wait "$game" || fail "the second copy did not end cleanly, its folder removed"
  game=$first
  await "the first game stored in the folder made again" has_stored
  kill -KILL "$game"
  wait "$game" || :
  game=
  exit 0
fi

# On Linux the lock is the folder's own, and a second game that comes to hold the save while the first is open is told
# of in the first's box. The first is held still while the folder goes and the second starts, so that the second is the
# one to make the folder again: the first then saves nothing more, and says in its box how the other came to hold her
# save.
open_twice="Pemma Zindle is open twice"
removed="after the saved game's folder had been removed"
took_first="took the saved game's folder before this one could"
# play_first GAME: the first game, $first, on the save as it is now.
play_first() {
  $as_player "$1" 2>"$scratch/first-said" &
  first=$! game=$!
}
# second_takes_over GAME: a second game is started, and stores in the folder, which it holds.
second_takes_over() {
  $as_player "$1" 2>"$scratch/second-said" &
  second=$!
  game=$second
  await "the second game stored" has_stored
  game=$first
}
# is_told WORDS WHAT: the first game says that it is open twice, in those words, and stored nothing after the second
# came; both end cleanly.
is_told() {
  await "the first game said that it is open twice ($2)" shows_box "$open_twice"
  said=$(tr '\n' ' ' <"$scratch/first-said")
  case $said in
  *"$1"*) ;;
  *) fail "the first game did not say how the second came to hold the save ($2): $said" ;;
  esac
  case $said in
  *"it was made again and the game is saved there"*) fail "the first game stored in the second's folder ($2)" ;;
  esac
  ! grep -q "open already" "$scratch/second-said" || fail "the second game did not start ($2)"
  close_box
  for each in $first $second; do
    kill -TERM "$each"
    wait "$each" || fail "a game did not end cleanly ($2)"
  done
  game=
}

# It held the folder from the start, which was removed.
as_player=
rm -rf "${save%/*}"
write_start_save "$save"
play_first "$1"
await "the first game stored" is_saved times_played
kill -STOP "$first"
rm -rf "${save%/*}"
second_takes_over "$1"
kill -CONT "$first"
is_told "$removed" "held from the start"

# A folder of her own that she may pass through but neither read, which is what Linux locks, nor write in: the game
# cannot be saved as it starts, until the folder's rights are mended. Root passes over a folder's rights, so under
# root the games are played as nobody.
if [ "$(id -u)" = 0 ]; then
  chmod 711 "$scratch"
  export XDG_DATA_HOME="$scratch/nobody"
  as_player="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
save=$XDG_DATA_HOME/pemma-zindle/pmzl.ini
shut_folder() {
  rm -rf "$XDG_DATA_HOME"
  write_start_save "$save"
  [ -z "$as_player" ] || chown -R nobody:nogroup "$XDG_DATA_HOME"
  chmod 100 "${save%/*}"
}
cannot_be_saved="Pemma Zindle will not be saved"

# It held the folder from its first store there, once the folder could be written.
shut_folder
play_first "$1"
await "the first game said that it cannot be saved" shows_box "$cannot_be_saved"
close_box
chmod 700 "${save%/*}"
await "the first game stored once it could" is_saved times_played
kill -STOP "$first"
rm -rf "${save%/*}"
second_takes_over "$1"
kill -CONT "$first"
is_told "$removed" "held since its first store"

# The second held the folder before the first ever stored: while the first game's box says that it cannot be saved,
# the folder is mended and the game is started again.
shut_folder
play_first "$1"
await "the first game said that it cannot be saved" shows_box "$cannot_be_saved"
first_box=$box
chmod 700 "${save%/*}"
second_takes_over "$1"
box=$first_box
close_box
is_told "$took_first" "never held"
