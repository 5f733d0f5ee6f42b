#!/bin/sh
# windows-pages-refused.sh BUILD: goes through the installer's and the uninstaller's pages under wine, by the keyboard,
# where they must not go on. With a copy installed before and open, the folder page offers its folder; a folder that
# cannot be written and one on a disk too small are each said once, and the page stays for another; the game open is
# said, Retry while it is open asks again and Retry once it is closed installs, taking the earlier copy away. So are a
# disk's root, a folder without its disk and one whose name is too long for the game's files to be opened. The
# uninstaller with the game open asks too, and Cancel changes nothing and says so. A disk that fills as the game goes on
# it asks for room: Cancel takes away what was written and says why, in a header that holds it whole, as a folder that
# cannot be written does, and Retry once there is room finishes the game whole. With $shots set to a folder, each page
# and question is kept there as an xwd picture.
set -eu
here=$(dirname "$0")
. "$here/wine-prefix.sh"
in_own_mounts "$0" "$@"
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"
. "$here/installer.sh"
start_wine parent 1024x768
packed "$1"

drive=$WINEPREFIX/drive_c
disk ReadOnly 1m
mount -o remount,ro "$drive/ReadOnly"
# A little smaller than the game takes, though larger than its files.
disk Small 36m
profile=$drive/users/parent
folder="$profile/AppData/Local/Programs/Pemma Zindle"
save="$profile/AppData/Roaming/pemma-zindle"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle'

# out_of_the_way: the game's window, which would take the front and the keys as it shows its pictures, is hidden; the
# game plays on behind, its program open.
out_of_the_way() {
  sleep 2
  xdotool windowunmap "$window"
}
close_game() {
  kill "$game"
  wait "$game" 2>/dev/null || :
  game=
}
[ -z "${shots:-}" ] || mkdir -p "$shots"

# A copy installed before, and open.
"$wine" "$installer" /S
"$wine" "$folder/bin/pemma-zindle.exe" >/dev/null 2>&1 &
game=$!
await "the game was open" shows_window
out_of_the_way

title="Pemma Zindle Setup"
"$wine" "$installer" &
setup=$!
until_so "the welcome page was shown" shown "Pemma Zindle Setup" 1
keys Return Return
shoot folder-of-the-earlier-copy

folder_typed 'C:\ReadOnly\Pemma Zindle'
keys Return
until_so "the read-only folder was refused" shown "Pemma Zindle Setup" 2
shoot folder-read-only
keys Return
still "after the read-only folder" "Pemma Zindle Setup" 1
[ -z "$(ls -A "$drive/ReadOnly")" ] || fail "the installer wrote in the read-only folder"

folder_typed 'C:\Small\Pemma Zindle'
keys Return
until_so "the small disk was refused" shown "Pemma Zindle Setup" 2
shoot folder-too-small
keys Return
still "after the small disk" "Pemma Zindle Setup" 1
[ -z "$(ls -A "$drive/Small")" ] || fail "the installer wrote on the small disk"

# A disk's root, a folder without its disk, and a folder one character too long for the longest path of the game in it
# to be opened by Windows programs (MAX_PATH, 260 with the null that ends it).
game_files=$(cd "$folder" && find . -type f -printf '%p %s\n' | sort)
too_long=$(long_folder $((259 - $(longest_name "$folder"))))
for refused in 'C:\' Jeux "$too_long"; do
  folder_typed "$refused"
  keys Return
  until_so "\"$refused\" was refused" shown "Pemma Zindle Setup" 2
  shoot "folder-refused-${#refused}"
  keys Return
  still "after \"$refused\"" "Pemma Zindle Setup" 1
done
[ ! -e "$drive/Long" ] && [ ! -e "$drive/Jeux" ] || fail "the installer made a refused folder"

# Another folder, while the earlier copy is open: Retry asks again until the game is closed.
folder_typed 'C:\Games\Pemma Zindle'
keys Return
until_so "the open game was said" shown "Pemma Zindle Setup" 2
shoot install-game-open
keys alt+r
# The box goes, and comes again.
sleep 3
until_so "Retry with the game open asked again" shown "Pemma Zindle Setup" 2
[ ! -e "$drive/Games" ] && [ -s "$folder/bin/pemma-zindle.exe" ] || fail "the installer went on with the game open"
close_game
keys alt+r
until_so "the game was installed in its new folder" installed_in 'C:\Games\Pemma Zindle'
shoot finish
[ ! -e "$folder" ] || fail "the earlier copy was left: $(ls "$folder")"
keys alt+p Return
timeout 60 tail --pid="$setup" -f /dev/null || fail "Finish did not end the installer"

# The uninstaller, with the game open: Cancel leaves the game, its entry and her progress as they were.
folder="$drive/Games/Pemma Zindle"
"$wine" "$folder/bin/pemma-zindle.exe" >/dev/null 2>&1 &
game=$!
await "the game was open" shows_window
out_of_the_way
[ -s "$save/pmzl.ini" ] || fail "the game kept no progress"
"$wine" "$folder/Uninstall.exe"
title="Pemma Zindle Uninstall"
until_so "the uninstaller asked about her progress" shown "Pemma Zindle Uninstall" 1
keys alt+r Return
until_so "the open game was said" shown "Pemma Zindle Uninstall" 2
shoot uninstall-game-open
keys Escape
until_so "Cancel was taken" shown "Pemma Zindle Uninstall" 1
shoot uninstall-not-done
[ -s "$folder/bin/pemma-zindle.exe" ] && [ -s "$folder/Uninstall.exe" ] || fail "the uninstaller removed the game"
[ -s "$save/pmzl.ini" ] || fail "the uninstaller removed her progress"
"$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller removed the uninstall entry"
keys Return
until_so "the uninstaller ended" shown "Pemma Zindle Uninstall" 0
close_game

# A folder whose inner folder cannot be written: the file is asked about, and Cancel takes away what was written and
# says why. Then a disk that fills as the game goes on it: the room is asked for, and Cancel does the same; Retry once
# there is room goes on, and the game is whole. The earlier copy is taken away first, so that only the disk is in play.
on_windows '"C:\Games\Pemma Zindle\Uninstall.exe" /S _?=C:\Games\Pemma Zindle' || fail "the uninstall failed"
mkdir -p "$drive/Half/Pemma Zindle/share"
mount -t tmpfs -o ro tmpfs "$drive/Half/Pemma Zindle/share"
at_exit="umount -l '$drive/Half/Pemma Zindle/share' || :; $at_exit"
disk Filling 60m
title="Pemma Zindle Setup"
filler="$drive/Filling/the parent's films"
for round in inner-folder cancel retry; do
  target='C:\Filling\Pemma Zindle'
  [ $round != inner-folder ] || target='C:\Half\Pemma Zindle'
  env $saying "$wine" "$installer" 2>"$scratch/said" &
  setup=$!
  until_so "the welcome page was shown" shown "Pemma Zindle Setup" 1
  keys Return Return
  folder_typed "$target"
  keys Return
  if [ $round != inner-folder ]; then
    # Once the program is written, the disk is filled but for 8 MiB: more than the file that is being written as it
    # fills, and less than the rest of the game.
    until_so "the install began" test -e "$drive/Filling/Pemma Zindle/share"
    free=$(df -k --output=avail "$drive/Filling" | tail -1)
    head -c $(((free - 8192) * 1024)) /dev/zero 2>/dev/null >"$filler" || :
  fi
  until_so "the $round round asked" shown "Pemma Zindle Setup" 2
  shoot "asked-$round"
  if [ $round = retry ]; then
    rm "$filler"
    keys alt+r
    until_so "the install went on" installed_in 'C:\Filling\Pemma Zindle'
    until_so "the install ended" shown "Pemma Zindle Setup" 1
    shoot "finished-after-room-was-made"
    [ "$(cd "$drive/Filling/Pemma Zindle" && find . -type f -printf '%p %s\n' | sort)" = "$game_files" ] ||
      fail "the game was not installed whole after Retry"
    keys alt+p Return
  else
    keys Escape
    until_so "Cancel was taken" shown "Pemma Zindle Setup" 1
    shoot "not-installed-$round"
    header=$(shown_texts | grep -e 'did not let Pemma Zindle write' -e 'The disk .*was full' | tail -1)
    [ -n "$header" ] && header_fits "$header" || fail "the header after the $round round cannot hold \"$header\""
    keys Return
  fi
  timeout 60 tail --pid="$setup" -f /dev/null || fail "the installer did not end"
  # What was written goes as the page that says so is closed.
  case $round in
    cancel)
      [ "$(ls -A "$drive/Filling")" = "the parent's films" ] ||
        fail "Cancel on the full disk left $(ls -A "$drive/Filling")"
      rm "$filler"
      ;;
    inner-folder)
      [ "$(ls -A "$drive/Half/Pemma Zindle")" = share ] ||
        fail "Cancel at the inner folder left $(ls -A "$drive/Half/Pemma Zindle")"
      ;;
  esac
done
