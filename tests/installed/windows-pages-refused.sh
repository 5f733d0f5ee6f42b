#!/bin/sh
# windows-pages-refused.sh BUILD: goes through the installer's and the uninstaller's pages under wine, by the keyboard,
# where they must not go on. With a copy installed before and open, the folder page offers its folder; a folder that
# cannot be written and one on a disk too small are each said once, and the page stays for another; the game open is
# said, Retry while it is open asks again and Retry once it is closed installs, taking the earlier copy away. The
# uninstaller with the game open asks too, and Cancel changes nothing and says so. With $shots set to a folder, each
# page and question is kept there as an xwd picture.
set -eu
# The read-only folder and the small disk are mounts of the test's own, seen by it and its wine alone.
if [ -z "${own_mounts:-}" ]; then
  if [ "$(id -u)" = 0 ]; then set -- unshare --mount "$0" "$@"; else set -- unshare --map-root-user --mount "$0" "$@"; fi
  own_mounts=1 exec "$@"
fi
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/wine-prefix.sh"
. "$here/house.sh"
. "$here/installer.sh"
start_wine parent 1024x768
cpack -B "$scratch/package" --config "$1/CPackConfig.cmake" >/dev/null
installer=$(echo "$scratch"/package/pemma-zindle-*-windows-x64.exe)

drive=$WINEPREFIX/drive_c
mkdir "$drive/ReadOnly" "$drive/Small"
mount -t tmpfs -o ro tmpfs "$drive/ReadOnly"
mount -t tmpfs -o size=1m tmpfs "$drive/Small"
at_exit="umount '$drive/ReadOnly' '$drive/Small'; $at_exit"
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
until_so "the game was installed in its new folder" test -f "$drive/Games/Pemma Zindle/Uninstall.exe"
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
