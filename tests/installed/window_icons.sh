#!/bin/sh
# window_icons.sh GAME PROBE HOOK ICON: the game, opened under wine on a virtual screen, shows in its title bar and in
# Alt+Tab the images that its program's icon ICON holds for the sizes that those ask for, as PROBE (window-icons) reads
# them from its window through HOOK (window-icons-hook.dll): at the usual scale of the display, and at 125% and 150%,
# where they ask for bigger ones. With $shots naming a folder, each is kept there, by scale, enlarged beside the icon's
# own image.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

WINE=${WINE:-/usr/lib/wine/wine64}
start_game_screen
# The hook writes its answer beside itself: into a copy of the test's own.
mkdir "$scratch/probe"
cp "$2" "$scratch/probe/window-icons.exe"
cp "$3" "$scratch/probe/window-icons-hook.dll"
status=0
for percent in 100 125 150; do
  # The display's scale, as its dots to the inch, which a game started after this takes.
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * percent / 100)) /f \
    >/dev/null 2>&1 || fail "the scale of $percent% could not be set"
  launch "$1" 2>/dev/null &
  game=$!
  await "the game's window was shown at $percent%" shows_window
  "$wine" "$scratch/probe/window-icons.exe" >"$scratch/seen-$percent" ||
    fail "the game's window could not be asked for its icons at $percent%"
  kill -KILL "$game"
  wait "$game" || :
  game=
  folder=
  [ -z "${shots:-}" ] || { folder=$shots/$percent && mkdir -p "$folder"; }
  echo "At $percent%:"
  "$here/window_icons.py" "$4" "$scratch/seen-$percent" ${folder:+"$folder"} || status=1
done
exit $status
