#!/bin/sh
# box_holds_nothing.sh GAME: a box that the game shows holds none of the game's files, and goes with it: killed while
# its box says that her save was damaged, the game keeps no later launch out. With $WINE set, the Windows build is
# played under wine, where a box is a window of the game's own.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen
head -c 5000 /dev/urandom >"$save"
launch "$1" 2>/dev/null &
game=$!
await "the kept save was told of" shows_box "Pemma Zindle found her saved game damaged"
# On Linux, SDL shows a box from a copy of the game that it forks.
if [ -z "${WINE:-}" ]; then
  folder=$(cd "${save%/*}" && pwd -P)
  for child in $(ps -o pid= --ppid "$game"); do
    for file in /proc/"$child"/fd/*; do
      case $(readlink "$file" || :) in
      "$folder" | "$folder"/*) fail "process $child of the game holds $(readlink "$file")" ;;
      esac
    done
  done
fi

killed_keeps_none_out "$1" "its box"
