#!/bin/sh
# window.sh GAME: clicks from the home screen into the house, ends the game with Escape and looks at the save.
# With $shot set, the screen in the house is kept there, as an xwd picture.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_screen 960x540
write_start_save "$XDG_DATA_HOME/pemma-zindle/pmzl.ini"
"$1" &
game=$!
play_into_the_house
