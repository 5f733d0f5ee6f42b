#!/bin/sh
# nowhere_to_print.sh GAME: a game whose standard error takes nothing, as a full disk under the desktop's log of errors,
# a stream that it was started without, or a pipe that nobody reads any more, plays as ever: with no sound device, with
# a damaged save, which its box tells of, and with a store that fails, which its box says. With $WINE set, the Windows
# build is played under wine.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen
program=$1
mkfifo "$scratch/pipe"
# With no sound device, the game has a line to say as it starts.
export SDL_AUDIODRIVER=nosuchdriver

# plays_printing_to WHERE: the game, started with standard error there, plays on a damaged save.
plays_printing_to() {
  head -c 5000 /dev/urandom >"$save"
  case $1 in
  "a full disk") launch "$program" 2>/dev/full & ;;
  "nothing") launch "$program" 2>&- & ;;
  "a pipe that nobody reads")
    # The reader goes as soon as the game has opened the pipe.
    head -c 0 <"$scratch/pipe" &
    launch "$program" 2>"$scratch/pipe" &
    ;;
  esac
  game=$!
  await "the kept save was told of (printing to $1)" shows_box "Pemma Zindle found her saved game damaged"
  close_box
  await "the game's window was shown (printing to $1)" shows_window
  await "the first picture was shown (printing to $1)" picture_is_shown
  await "the game stored (printing to $1)" is_saved times_played
  mkdir "$save.new"
  await "the failing store was said (printing to $1)" shows_box "Pemma Zindle cannot save now"
  close_box
  rmdir "$save.new"
  sleep 1
  kill -0 "$game" || fail "the game ended (printing to $1)"
  # Wine's own end of a program is no clean one.
  if [ -n "${WINE:-}" ]; then
    kill -KILL "$game"
    wait "$game" || :
  else
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly (printing to $1)"
  fi
  game=
  [ -f "${save%/*}/pmzl.ini.damaged-1" ] || fail "the damaged save was not kept (printing to $1)"
  rm -f "${save%/*}"/pmzl.ini*
}

plays_printing_to "a full disk"
plays_printing_to "nothing"
plays_printing_to "a pipe that nobody reads"
