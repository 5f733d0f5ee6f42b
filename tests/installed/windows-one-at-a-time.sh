#!/bin/sh
# windows-one-at-a-time.sh BUILD: one installer or uninstaller runs at a time under wine. While one shows its pages, a
# second installer says so and ends, a silent install and a silent uninstall end with a code other than 0, and none of
# them changes the game; two silent installs started together leave it whole. An uninstaller left open removes its own
# copy and leaves another's, installed since in another folder, with its entry and its shortcut. With $shots set to a
# folder, each page and box is kept there as an xwd picture.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/wine-prefix.sh"
. "$here/installer.sh"
start_wine Łucja 1024x768
packed_as_setup "$1"

profile=$drive/users/Łucja
games="$drive/Games/Pemma Zindle"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pemma Zindle.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle'
# The game as Windows knows it: its files, the folder its entry names and where its shortcut leads.
state() {
  (cd "$1" && find . -printf '%p %s\n' | sort)
  echo "entry: $(installed_at)"
  tr -d '\0' <"$shortcut" | grep -ao '[A-Z]:\\[^:]*pemma-zindle\.exe' | head -1
}
# unchanged FOLDER WHAT: the game is as it was when $before was taken.
unchanged() {
  state "$1" >"$scratch/after" 2>&1
  printf "%s\n" "$before" | diff - "$scratch/after" >&2 || fail "$2 changed the game"
}
# refused COMMAND LINE: it ends with 2, as a second installer or uninstaller does.
refused() {
  code=0
  on_windows "$1" || code=$?
  [ "$code" = 2 ] || fail "$2 ended with $code"
}
[ -z "${shots:-}" ] || mkdir -p "$shots"

on_windows 'C:\setup.exe /S /D=C:\Games\Pemma Zindle' || fail "the first install failed"
before=$(state "$games" 2>&1)

# While an installer shows its pages, a second installer, a silent install and a silent uninstall change nothing.
title="Pemma Zindle Setup"
"$wine" "$drive/setup.exe" &
first=$!
until_so "the welcome page was shown" shown "Pemma Zindle Setup" 1
refused 'C:\setup.exe /S' "a silent install beside the installer's pages"
refused '"C:\Games\Pemma Zindle\Uninstall.exe" /S _?=C:\Games\Pemma Zindle' "a silent uninstall beside them"
unchanged "$games" "an install or uninstall beside the installer's pages"
env $saying "$wine" "$drive/setup.exe" 2>"$scratch/said" &
second=$!
until_so "the second installer said so" shown "Pemma Zindle Setup" 2
shoot second-installer
said 'is being installed or uninstalled in another window already' || fail "the second installer did not say why"
keys Return
timeout 60 tail --pid="$second" -f /dev/null || fail "the second installer did not end"
if wait "$second"; then fail "the second installer ended with 0"; fi
unchanged "$games" "the second installer"
keys Escape
until_so "Cancel asked" shown "Pemma Zindle Setup" 2
keys alt+y
timeout 60 tail --pid="$first" -f /dev/null || fail "Cancel did not end the installer"

# Two silent installs started together: whichever goes first, the game is whole, as Windows knows it.
for round in 1 2 3; do
  on_windows 'C:\setup.exe /S' >/dev/null 2>&1 &
  one=$!
  on_windows 'C:\setup.exe /S' >/dev/null 2>&1 &
  other=$!
  wait "$one" || :
  wait "$other" || :
  state "$games" | sed 's/ [0-9]*$//' >"$scratch/after" 2>&1
  printf "%s\n" "$before" | sed 's/ [0-9]*$//' | diff - "$scratch/after" >&2 ||
    fail "two installs at once, round $round, broke the game"
done

# A copy in C:\Jeux, as another installer leaves it: its folder, its entry and its shortcut, kept aside. The game is
# then installed in C:\Games, which takes that copy away.
on_windows 'C:\setup.exe /S /D=C:\Jeux\Pemma Zindle' || fail "the install in C:\\Jeux failed"
cp -a "$drive/Jeux" "$scratch/jeux"
cp "$shortcut" "$scratch/jeux.lnk"
"$wine" reg export "$key" 'C:\jeux.reg' >/dev/null 2>&1
on_windows 'C:\setup.exe /S /D=C:\Games\Pemma Zindle' || fail "the install in C:\\Games failed"

# Its uninstaller, left open: the game cannot be installed meanwhile.
title="Pemma Zindle Uninstall"
env $saying "$wine" "$games/Uninstall.exe" 2>"$scratch/said"
until_so "the uninstaller asked about her progress" shown "Pemma Zindle Uninstall" 1
before=$(state "$games" 2>&1)
refused 'C:\setup.exe /S /D=C:\Jeux\Pemma Zindle' "an install beside the uninstaller"
unchanged "$games" "the install beside the uninstaller"

# An installer that did not wait puts the copy in C:\Jeux back meanwhile; the uninstaller then takes only its own.
cp -a "$scratch/jeux" "$drive/Jeux"
"$wine" reg import 'C:\jeux.reg' >/dev/null 2>&1
cp "$scratch/jeux.lnk" "$shortcut"
before=$(state "$drive/Jeux" 2>&1)
keys Return
until_so "the game was uninstalled" test ! -e "$games"
shoot uninstalled-beside-another
keys Return
until_so "the uninstaller ended" shown "Pemma Zindle Uninstall" 0
unchanged "$drive/Jeux" "the uninstaller left open"
said 'The copy in C:\\Jeux\\Pemma Zindle, installed since, stays as it is.' ||
  fail "the uninstaller did not say that the other copy stays"
