#!/bin/sh
# windows.sh BUILD: makes the installer and, under wine for a user named Zoë, installs the game silently, starts it
# from its Start-menu shortcut, plays it into the house, ends it with Escape, finds the save in her roaming
# application data, and uninstalls the game, which leaves the save, byte for byte through a second install. With $shot
# set, the screen in the house is kept there, as an xwd picture.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"

. "$here/wine-prefix.sh"
. "$here/installer.sh"
start_wine Zoë 960x540

packed "$1"
"$wine" "$installer" /S

profile=$WINEPREFIX/drive_c/users/Zoë
[ -d "$profile" ] || fail "wine made no profile for Zoë"
folder="$profile/AppData/Local/Programs/Pemma Zindle"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pemma Zindle.lnk"
[ -f "$shortcut" ] || fail "the Start menu has no shortcut"
for file in bin/pemma-zindle.exe share/pemma-zindle/settings.ini LICENSE.txt THIRD-PARTY-LICENCES.txt CHANGELOG.txt \
  Uninstall.exe; do
  [ -s "$folder/$file" ] || fail "the installed game lacks $file"
done

# The game that this prefix's shell started from the shortcut. Its exit status is the shell's alone to see.
shells_game() {
  for pid in $(pgrep -f 'pemma-zindle\.exe$'); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      game=$pid not_a_child=1
      return
    fi
  done
  return 1
}

write_start_save "$profile/AppData/Roaming/pemma-zindle/pmzl.ini"
"$wine" start /unix "$shortcut"
limit=$(($(date +%s) + 60))
until shells_game; do
  [ "$(date +%s)" -lt "$limit" ] || fail "the shortcut started no game"
  sleep 0.2
done
play_into_the_house

# The uninstaller copies itself away and returns at once, then removes the game.
"$wine" "$folder/Uninstall.exe" /S
limit=$(($(date +%s) + 120))
while [ -e "$folder" ]; do
  [ "$(date +%s)" -lt "$limit" ] || fail "the uninstaller left $(ls "$folder")"
  sleep 1
done
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
is_saved living || fail "the uninstaller removed the save"
kept=$(md5sum <"$save")
until_so "the uninstaller ended" uninstaller_ended
"$wine" "$installer" /S
[ -s "$folder/bin/pemma-zindle.exe" ] || fail "the game was not installed again"
[ "$(md5sum <"$save")" = "$kept" ] || fail "the install after the uninstall changed her save"
