#!/bin/sh
# messages.sh GAME: what a parent sees when the game cannot go on as it should. Missing data, graphics that cannot
# draw or a saved game that cannot be read stops the game with a message in a box, and the save is left as it was; a
# home where nothing can be saved is said in a box, and the game is played on. With no display at all, standard error
# is told. A save that is damaged is kept aside as it was, and that is said once, with where it is; one whose lines end
# in a carriage return alone is not damaged.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_screen 960x540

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
await "the game's window was shown" shows_window
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no icon"
await "the first picture was shown" picture_is_shown
[ "$(grep -c "will not be saved" "$scratch/said")" = 1 ] || fail "the warning was not said once on standard error"
kill "$game"
wait "$game" || fail "the game did not end cleanly"
game=

# A whole save, as the game writes it as it ends.
save=$XDG_DATA_HOME/pemma-zindle/pmzl.ini
rm -rf "$XDG_DATA_HOME"
write_start_save "$save"
"$1" 2>/dev/null &
game=$!
await "the game's window was shown" shows_window
kill "$game"
wait "$game" || fail "the game did not end cleanly"
game=
cp "$save" "$scratch/whole.ini"

# plays GAME WHAT: the game shows its window and is ended as the desktop ends it; what it said is in $scratch/said.
plays() {
  "$1" 2>"$scratch/said" &
  game=$!
  await "the game's window was shown ($2)" shows_window
  kill "$game"
  wait "$game" || fail "the game did not end cleanly ($2)"
  game=
}

# damaged_is_told WHAT: the save now in place cannot be read whole. It is kept as it was, the box says so once with
# the kept file's place, and the game plays on; the next launch says nothing.
damaged_is_told() {
  cp "$save" "$scratch/damaged.ini"
  "$1" 2>"$scratch/said" &
  game=$!
  await "the kept save was told of ($2)" shows_box "Pemma Zindle found her saved game damaged"
  close_box
  await "the game's window was shown ($2)" shows_window
  kept=${save%/*}/pmzl.ini.damaged-1
  cmp -s "$kept" "$scratch/damaged.ini" || fail "the damaged save was not kept as it was ($2)"
  grep -q "kept untouched in a file named pmzl.ini.damaged-1, in the folder ${save%/*}/" "$scratch/said" ||
    fail "standard error was not told where the kept save is ($2): $(cat "$scratch/said")"
  kill "$game"
  wait "$game" || fail "the game did not end cleanly ($2)"
  plays "$1" "$2, again"
  ! grep -q "damaged" "$scratch/said" || fail "the kept save was told of twice ($2)"
  rm -f "${save%/*}"/pmzl.ini*
}

head -c 5000 /dev/urandom >"$save"
damaged_is_told "$1" "random bytes"
head -c $(($(wc -c <"$scratch/whole.ini") / 2)) "$scratch/whole.ini" >"$save"
damaged_is_told "$1" "cut in half"
iconv -f UTF-8 -t UTF-16 "$scratch/whole.ini" >"$save"
damaged_is_told "$1" "written as UTF-16"
# Cut at a line's end within the section that comes last, the tutorial's, which the start would take for a tutorial
# begun afresh: every store ends with a line of its own.
tutorial=$(grep -n '^\[tutorial\]$' "$scratch/whole.ini" | cut -d: -f1)
head -n $((tutorial + 12)) "$scratch/whole.ini" >"$save"
damaged_is_told "$1" "cut in its last section"
sed 's/^stars=.*/stars=abc/' "$scratch/whole.ini" >"$save"
damaged_is_told "$1" "coins that are no number"
sed 's/^/; /' "$scratch/whole.ini" >"$save"
damaged_is_told "$1" "with nothing in it that can be read"

# Lines that end in a carriage return alone, as an editor set to old line ends writes them, read as any others: she
# plays on with her progress, nothing is kept aside and nothing is said.
tr '\n' '\r' <"$scratch/whole.ini" >"$save"
plays "$1" "old line ends"
! grep -q "damaged" "$scratch/said" || fail "a save with old line ends was found damaged"
[ ! -e "${save%/*}/pmzl.ini.damaged-1" ] || fail "a save with old line ends was kept aside"
grep -qx "$(grep '^stars=' "$scratch/whole.ini")" "$save" || fail "her coins were lost with old line ends"
