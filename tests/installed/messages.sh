#!/bin/sh
# messages.sh GAME: what a parent sees when the game cannot go on as it should. Missing data, graphics that cannot
# draw or a saved game that cannot be read stops the game with a message in a box, and the save is left as it was; a
# home where nothing can be saved is said in a box, and the game is played on. With no display at all, standard error
# is told.
set -eu
. "$(dirname "$0")/../../tools/virtual-screen.sh"

start_screen 960x540

# The window of that title, by its id. This xdotool cannot match a title written in UTF-8, so each window is asked.
window_titled() {
  for window in $(xdotool search --maxdepth 1 --class ''); do
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" != "$1" ] || {
      echo "$window"
      return 0
    }
  done
  return 1
}

shows_box() { box=$(window_titled "$1"); }
is_closed() { ! xdotool getwindowname "$box" >/dev/null 2>&1; }

close_box() {
  xdotool key --window "$box" Return 2>/dev/null
  await "the box was closed" is_closed
}

# stops_with WHAT COMMAND...: the game, started so, ends as a failure once its box is closed, and says WHAT.
stops_with() {
  said=$1
  shift
  "$@" 2>"$scratch/said" &
  game=$!
  await "the message was shown" shows_box "Pemma Zindle has stopped"
  close_box
  status=0
  wait "$game" || status=$?
  game=
  [ "$status" = 1 ] || fail "the game ended with $status, not as a failure"
  grep -q "$said" "$scratch/said" || fail "standard error was not told: $(cat "$scratch/said")"
}

# The program without its data beside it.
mkdir "$scratch/games"
cp "$1" "$scratch/games/"
stops_with "Some of the game's own files are missing or damaged" "$scratch/games/${1##*/}"

status=0
env -u DISPLAY "$1" 2>"$scratch/said" || status=$?
[ "$status" = 1 ] || fail "with no display the game ended with $status"
grep -q "There is no screen to show it on" "$scratch/said" || fail "standard error was not told there is no display"

# A graphics driver that cannot be loaded: the X server refuses the context, which must not end the game unsaid.
stops_with "This computer's graphics cannot draw the game" env LIBGL_DRIVERS_PATH=/nonexistent "$1"
rm -rf "$XDG_DATA_HOME"

# A pipe in the place of the save: the game must neither wait for a writer nor take it for no save at all.
save=$XDG_DATA_HOME/pemma-zindle/pmzl.ini
mkdir -p "${save%/*}"
mkfifo "$save"
stops_with "Her saved game is there, but it cannot be read" "$1"
[ -p "$save" ] || fail "the unreadable save was not left as it was"
rm -rf "$XDG_DATA_HOME"

# No folder can be made for the save where the desktop keeps the programs' data.
echo "not a folder" >"$XDG_DATA_HOME"
"$1" 2>"$scratch/said" &
game=$!
await "the warning was shown" shows_box "Pemma Zindle will not be saved"
close_box
shows_window() { window=$(window_titled "Pemma Zindle"); }
await "the game's window was shown" shows_window
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no icon"
await "the first picture was shown" picture_is_shown
[ "$(grep -c "will not be saved" "$scratch/said")" = 1 ] || fail "the warning was not said once on standard error"
kill "$game"
wait "$game" || fail "the game did not end cleanly"
game=
