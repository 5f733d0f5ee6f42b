#!/bin/sh
# storing.sh GAME: a store that begins to fail while she plays is said in a box, once each time it begins, and the
# game plays on and stores again once it can; told to end while a box is up, the game ends within two seconds, and
# takes its boxes with it, a second copy's "open already" too. With $WINE set, the Windows build's stores are played
# under wine.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

start_game_screen
cannot_save="Pemma Zindle cannot save now"

# The game's children, as they are now.
children_of() { ps -o pid= --ppid "$1" | tr -d ' ' || :; }
# ends_promptly WHAT: told to end, the game $game ends within two seconds, and no process it had is left.
ends_promptly() {
  left=$(children_of "$game")
  [ -n "$left" ] || fail "no process shows the box ($1)"
  told=$(date +%s%N)
  kill -TERM "$game"
  timeout 5 tail --pid="$game" -f /dev/null || fail "told to end, the game went on ($1)"
  took=$((($(date +%s%N) - told) / 1000000))
  [ "$took" -le 2000 ] || fail "told to end, the game took $took ms to end ($1)"
  wait "$game" || fail "the game did not end cleanly ($1)"
  game=
  for child in $left; do
    ! kill -0 "$child" 2>/dev/null || fail "process $child of the game was left behind ($1)"
  done
  is_closed || fail "the box was left on the screen ($1)"
}

launch "$1" 2>"$scratch/said" &
game=$!
await "the game's window was shown" shows_window
await "the first picture was shown" picture_is_shown
# A folder in the place of the new file that every store writes: storing never works while it is there.
await "the game stored" is_saved times_played
mkdir "$save.new"
await "the failing store was said" shows_box "$cannot_save"
close_box
await "the game's window was back" shows_window
# It plays on, and tries again at every frame that has something to store: the spell is said once.
cp "$save" "$scratch/before.ini"
sleep 12
! shows_box "$cannot_save" || fail "the failing store was said twice in one spell"
cmp -s "$save" "$scratch/before.ini" || fail "the save changed while storing failed"
rmdir "$save.new"
await "storing worked again" eval '! cmp -s "$save" "$scratch/before.ini"'
mkdir "$save.new"
await "storing that failed again was said again" shows_box "$cannot_save"
if [ -n "${WINE:-}" ]; then
  close_box
  kill -KILL "$game"
  wait "$game" || :
  game=
  exit
fi
[ "$(grep -c "cannot save her progress now" "$scratch/said")" = 2 ] ||
  fail "standard error was not told once for each spell: $(cat "$scratch/said")"
ends_promptly "the failing store's box"
rmdir "$save.new"

# A second copy's box, and the first game's own box about the damaged save it found.
"$1" 2>/dev/null &
first=$!
game=$first
await "the game's window was shown again" shows_window
"$1" 2>/dev/null &
game=$!
await "the second copy said the game is open" shows_box "Pemma Zindle is open already"
ends_promptly "the second copy's box"
kill -0 "$first" 2>/dev/null || fail "the first game ended with the second"
game=$first
kill -TERM "$game"
wait "$game" || fail "the first game did not end cleanly"

head -c 5000 /dev/urandom >"$save"
"$1" 2>/dev/null &
game=$!
await "the kept save was told of" shows_box "Pemma Zindle found her saved game damaged"
ends_promptly "the damaged save's box"
[ -f "${save%/*}/pmzl.ini.damaged-1" ] || fail "the damaged save was not kept"

# A folder that no lock can be had in, though the game can write there: as a user who may neither read the folder,
# which is what Linux locks, nor open the lock file, which is root's. Each launch says so, and neither writes a thing.
[ "$(id -u)" = 0 ] || exit 0
chmod 711 "$scratch"
export XDG_DATA_HOME="$scratch/nobody"
save=$XDG_DATA_HOME/pemma-zindle/pmzl.ini
write_start_save "$save"
: >"${save%/*}/pmzl.lock"
chmod 000 "${save%/*}/pmzl.lock"
chmod 644 "$save"
chmod 333 "${save%/*}"
chmod 755 "$XDG_DATA_HOME"
cp "$save" "$scratch/locked.ini"
# It says what it saw, that the lock file could not be opened, and nothing of a disk that keeps no locks.
unlocked="the file pmzl.lock in that folder could not be opened"
for launch in first second; do
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$1" 2>"$scratch/said-$launch" &
  eval "$launch=\$!"
  game=$!
  await "the $launch game said that it cannot lock the folder" shows_box "Pemma Zindle will not be saved"
  close_box
  await "the $launch game's window was shown" shows_window
  said=$(tr '\n' ' ' <"$scratch/said-$launch")
  case $said in
  *"$unlocked"*) ;;
  *) fail "the $launch game did not say why: $said" ;;
  esac
  case $said in
  *"would not let the game lock"*) fail "the $launch game named a cause it did not see: $said" ;;
  esac
done
sleep 12
for game in $first $second; do
  kill -TERM "$game"
  wait "$game" || fail "a game without a lock did not end cleanly"
done
game=
cmp -s "$save" "$scratch/locked.ini" || fail "a game without a lock wrote the save"
[ "$(ls -A "${save%/*}")" = "pmzl.ini
pmzl.lock" ] || fail "a game without a lock wrote in the folder: $(ls -A "${save%/*}")"
