# For scripts that run the real game on a screen in memory. Gives them a folder, $scratch, and cleans up after them.

scratch=$(mktemp -d)
# Xvfb waits for its screen's file to be written, so that file is kept off the disk.
screen=$(mktemp -d -p /dev/shm)
# A script may set at_exit to a command of its own, which runs first. The game's own children go first: SDL shows a
# message box from a child of the game, which, left behind, would hold the script's output open for ever.
server= game= at_exit=:
trap 'eval "$at_exit"; [ -z "$game" ] || pkill -KILL -P "$game" 2>/dev/null || :; kill -KILL $game 2>/dev/null || :
  kill $server 2>/dev/null || :; wait; rm -rf "$scratch" "$screen"' EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "$*" >&2
  exit 1
}

# start_screen WIDTHxHEIGHT
start_screen() {
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -fbdir "$screen" -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  server=$!
  read -r number <"$scratch/display" || fail "Xvfb did not start"
  export DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$scratch/data"
  # The game's reminders must not reach the desktop of whoever runs this.
  export XDG_RUNTIME_DIR="$scratch" DBUS_SESSION_BUS_ADDRESS=disabled:
}

# Whether the last pixel of the screen is no longer black.
picture_is_shown() {
  [ "$(tail -c 4 "$screen/Xvfb_screen0" | od -An -N3 -tx1)" != " 00 00 00" ]
}

# await WHAT COMMAND...: repeats the command until it succeeds. The limit is for a hang, not for a slow machine.
await() {
  what=$1 limit=$(($(date +%s) + 300))
  shift
  until "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
    [ "$(date +%s)" -lt "$limit" ] || fail "gave up waiting until $what"
  done
}
