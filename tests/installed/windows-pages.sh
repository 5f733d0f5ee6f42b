#!/bin/sh
# windows-pages.sh BUILD: goes through the installer's and the uninstaller's pages under wine as a parent would, by the
# keyboard: Cancel asks and a stray Enter goes on, the game is put on the desktop but not started, and the uninstaller
# asks about her progress, keeps it when nothing is chosen and removes it when that is asked for. With $shots set to a
# folder, each page is kept there as an xwd picture.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/wine-prefix.sh"
. "$here/installer.sh"
start_wine Zoë 1024x768
packed "$1"

profile=$WINEPREFIX/drive_c/users/Zoë
folder="$profile/AppData/Local/Programs/Pemma Zindle"
desktop="$profile/Desktop/Pemma Zindle.lnk"
save="$profile/AppData/Roaming/pemma-zindle"
key() { xdotool key --delay 300 "$@"; }
# windows TITLE: how many windows of that title are shown, the page and the questions it asks.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
[ -z "${shots:-}" ] || mkdir -p "$shots"

"$wine" "$installer" &
game=$!
until_so "the welcome page was shown" shown "Pemma Zindle Setup" 1
shoot welcome
key Escape
until_so "Cancel asked" shown "Pemma Zindle Setup" 2
shoot cancel
key Return
until_so "Enter went on" shown "Pemma Zindle Setup" 1
key Return
shoot licence
key Return
shoot folder
key Return
shoot installing
# The entry, which the install writes once the game is whole, names a folder in the letters of this machine's locale.
entry_made() { [ -n "$(installed_at)" ]; }
until_so "the game was installed" entry_made
shoot finish
key alt+p
shoot finish-without-playing
key Return
timeout 60 tail --pid="$game" -f /dev/null || fail "Finish did not end the installer"
game=
[ -f "$desktop" ] || fail "the game was not put on the desktop"
# Only this prefix's game counts: the machine may be running others.
for pid in $(pgrep -f 'pemma-zindle\.exe$'); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
    fail "the game was started, though it was not to be"
  fi
done

mkdir -p "$save"
echo '[progress]' >"$save/pmzl.ini"
# uninstall: starts the uninstaller, whose copy of itself shows the pages, and waits for its first.
uninstall() {
  "$wine" "$folder/Uninstall.exe"
  until_so "the uninstaller asked about her progress" shown "Pemma Zindle Uninstall" 1
}
# uninstalled NAME: once the game is gone, keeps its last page and ends the uninstaller.
uninstalled() {
  until_so "the game was uninstalled" test ! -e "$folder"
  shoot "$1"
  key Return
  until_so "the uninstaller ended" shown "Pemma Zindle Uninstall" 0
  until_so "the uninstaller's program ended" uninstaller_ended
}

uninstall
shoot progress
key Escape
until_so "Cancel asked" shown "Pemma Zindle Uninstall" 2
shoot uninstall-cancel
key Return
until_so "Enter went on" shown "Pemma Zindle Uninstall" 1
[ -d "$folder" ] || fail "Enter at the question did not keep the game"
key Return
uninstalled progress-kept
[ -s "$save/pmzl.ini" ] || fail "her progress was removed, though that was not asked for"
[ ! -e "$desktop" ] || fail "the uninstaller left the game on the desktop"

"$wine" "$installer" /S
uninstall
key alt+r
shoot progress-to-remove
key Return
uninstalled progress-removed
[ ! -e "$save" ] || fail "her progress was kept, though it was to be removed"
