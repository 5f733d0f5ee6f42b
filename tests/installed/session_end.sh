#!/bin/sh
# session_end.sh GAME: the ways a desktop session ends a game that plays, as a logout or a closed terminal does, end it
# as its window's closing does, storing what she did first: SIGTERM followed at once by SIGHUP, as systemd sends them,
# SIGHUP alone, and the display going from under it.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen

# ends_storing WHAT: the game $game, told to end, ends cleanly within ten seconds, having stored what she did.
ends_storing() {
  timeout 10 tail --pid="$game" -f /dev/null || fail "the game went on ($1)"
  wait "$game" || fail "the game did not end cleanly ($1)"
  game=
  stored || fail "the game did not store what she did ($1)"
}

# plays: the game is started and plays, and has just stored, which it does next only when it ends.
plays() {
  "$1" 2>/dev/null &
  game=$!
  await "the game's window was shown" shows_window
  await "the first picture was shown" picture_is_shown
  stored_anew
}

plays "$1"
kill -TERM "$game"
kill -HUP "$game"
ends_storing "SIGTERM and SIGHUP"

plays "$1"
kill -HUP "$game"
ends_storing "SIGHUP"

# As at a logout that ends the display first: Xlib then tells that the connection to it is broken.
plays "$1"
kill "$server"
ends_storing "the display gone"
