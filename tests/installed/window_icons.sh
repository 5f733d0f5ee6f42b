#!/bin/sh
# window_icons.sh GAME PROBE HOOK ICON: the game, opened under wine on a virtual screen, shows in its title bar, its
# taskbar button and Alt+Tab the images that its program's icon ICON holds for those sizes, as PROBE (window-icons)
# reads them from its window through HOOK (window-icons-hook.dll). With $shots naming a folder, each is kept there
# enlarged beside the icon's own image.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

WINE=${WINE:-/usr/lib/wine/wine64}
start_game_screen
launch "$1" 2>/dev/null &
game=$!
await "the game's window was shown" shows_window
# The hook writes its answer beside itself: into a copy of the test's own.
mkdir "$scratch/probe"
cp "$2" "$scratch/probe/window-icons.exe"
cp "$3" "$scratch/probe/window-icons-hook.dll"
"$wine" "$scratch/probe/window-icons.exe" >"$scratch/seen" || fail "the game's window could not be asked for its icons"
"$here/window_icons.py" "$4" "$scratch/seen" ${shots:-}
