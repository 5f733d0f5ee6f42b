#!/bin/sh
# windows-parents-files.sh BUILD: the installer and the uninstaller under wine, where a parent keeps files of her own
# beside the game's. A folder that holds a file named as one of the game's is refused, silently and on the folder page,
# and stays as it was; with the game installed already, Cancel says that the earlier copy stays; an earlier copy that
# cannot be taken away is said in a header that holds the whole reason. Removing her progress removes the game's own
# files from its folder and leaves the parent's, and the last page names them. A folder that holds the game's own
# files with no entry, a copy whose entry is gone or what an installer killed half way left, is the game's: a silent
# install there is whole, and the game starts. With $shots set to a folder, each page and box is kept there as an xwd
# picture.
set -eu
here=$(dirname "$0")
. "$here/../../tools/virtual-screen.sh"
. "$here/wine-prefix.sh"
. "$here/house.sh"
. "$here/installer.sh"
start_wine Zoë 1024x768
packed_as_setup "$1"

profile=$drive/users/Zoë
folder="$profile/AppData/Local/Programs/Pemma Zindle"
save="$profile/AppData/Roaming/pemma-zindle"
listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
unchanged() {
  listing "$1" >"$scratch/after"
  printf "%s\n" "$before" | diff - "$scratch/after" >&2 || fail "$2 changed $1"
}
[ -z "${shots:-}" ] || mkdir -p "$shots"

on_windows 'C:\setup.exe /S' || fail "the first install failed"

# A folder of hers that holds her own LICENSE.txt and CHANGELOG.txt, and another program's uninstaller: a silent
# install there changes nothing.
mkdir -p "$drive/Famille/bin"
echo "her licence" >"$drive/Famille/LICENSE.txt"
echo "her changes" >"$drive/Famille/CHANGELOG.txt"
echo "her tool" >"$drive/Famille/bin/tool.exe"
cp "$drive/windows/system32/winver.exe" "$drive/Famille/Uninstall.exe"
before=$(listing "$drive/Famille")
if on_windows 'C:\setup.exe /S /D=C:\Famille'; then fail "the install over her own files succeeded"; fi
unchanged "$drive/Famille" "the silent install over her own files"
[ -n "$(installed_at)" ] && [ "$(installed_at)" != 'C:\Famille' ] || fail "the entry names \"$(installed_at)\""

# On the pages, with the game installed already: Cancel says that the earlier copy stays; her folder is refused.
title="Pemma Zindle Setup"
env $saying "$wine" "$drive/setup.exe" 2>"$scratch/said" &
setup=$!
until_so "the welcome page was shown" shown "Pemma Zindle Setup" 1
keys Escape
until_so "Cancel asked" shown "Pemma Zindle Setup" 2
shoot cancel-with-a-copy-installed
said 'Stop installing Pemma Zindle? The copy that is on this computer already stays as it is.' ||
  fail "Cancel did not say that the installed copy stays"
keys Return
until_so "Enter went on" shown "Pemma Zindle Setup" 1
keys Return Return
folder_typed 'C:\Famille'
keys Return
until_so "her folder was refused" shown "Pemma Zindle Setup" 2
shoot folder-with-her-files
said 'C:\\Famille holds a file of yours named as one of the game' || fail "the folder page did not say why"
keys Return
still "after her folder" "Pemma Zindle Setup" 1
unchanged "$drive/Famille" "the folder page"

# An earlier copy whose uninstaller is damaged: the install stops, and its header holds the whole reason.
cp "$folder/Uninstall.exe" "$scratch/Uninstall.exe"
printf x | dd of="$folder/Uninstall.exe" bs=1 seek=$(($(stat -c %s "$folder/Uninstall.exe") - 100)) conv=notrunc 2>/dev/null
folder_typed 'C:\Games\Pemma Zindle'
keys Return
until_so "the install stopped" said 'Pemma Zindle is not installed'
shoot earlier-copy-stays
header=$(shown_texts | grep 'could not be taken away' | tail -1)
[ -n "$header" ] || fail "the header did not say that the earlier copy could not be taken away"
header_fits "$header" || fail "the header cannot hold \"$header\""
keys Return
timeout 60 tail --pid="$setup" -f /dev/null || fail "the installer did not end"
# Wine gives the entry's folder in the letters of this machine's locale, which may not hold her name's.
case "$(installed_at)" in *'\AppData\Local\Programs\Pemma Zindle') ;; *) fail "the entry names \"$(installed_at)\"" ;; esac
[ -s "$folder/bin/pemma-zindle.exe" ] || fail "the earlier copy did not stay"
cp "$scratch/Uninstall.exe" "$folder/Uninstall.exe"
[ ! -e "$drive/Games" ] || fail "the install that stopped left $(ls -R "$drive/Games")"

# Her progress, with what the game writes beside it, and what she keeps there of her own.
mkdir -p "$save/Copie de Zoë"
for file in pmzl.ini pmzl.ini.new pmzl.ini.damaged-1 pmzl.ini.damaged-12.new pmzl.lock standings.txt \
  notifications.txt.new Pemma_Zindle.png .writable-3141592653; do
  echo game >"$save/$file"
done
for file in "Copie de Zoë/pmzl.ini" pmzl.ini.damaged-mine "notes de Zoë.txt"; do
  echo hers >"$save/$file"
done
before=$(printf '%s\n' . "./Copie de Zoë" "./Copie de Zoë/pmzl.ini" "./notes de Zoë.txt" ./pmzl.ini.damaged-mine | sort)
title="Pemma Zindle Uninstall"
env $saying "$wine" "$folder/Uninstall.exe" 2>"$scratch/said"
until_so "the uninstaller asked about her progress" shown "Pemma Zindle Uninstall" 1
keys alt+r Return
until_so "the game was uninstalled" test ! -e "$folder"
shoot progress-removed-hers-kept
keys Return
until_so "the uninstaller ended" shown "Pemma Zindle Uninstall" 0
[ -d "$save" ] || fail "removing her progress removed her own files too"
(cd "$save" && find . | sort) >"$scratch/after"
printf "%s\n" "$before" | diff - "$scratch/after" >&2 || fail "removing her progress left other files than hers"
said "Your child's progress has been removed as well. What else you keep in C:\\\\users\\\\Zo" &&
  said 'stays there: ' && said 'Copie de Zo' || fail "the last page did not say what was left"

# The game's own files with no entry: a copy whose entry another uninstaller removed, and then what a silent installer
# killed half way left, after its first files. Each time the next silent install ends with 0, and the game is whole.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle'
until_so "the uninstaller's program ended" uninstaller_ended
game_files() { (cd "$folder" && find . -type f -printf '%p %s\n' | sort); }
# whole WHAT: after it, the game has the files that a first install gave it, and its entry.
whole() { [ "$(game_files)" = "$first_files" ] && [ -n "$(installed_at)" ] || fail "$1 did not leave the game whole"; }
on_windows 'C:\setup.exe /S' || fail "the install after the uninstall failed"
first_files=$(game_files)
"$wine" reg delete "$key" /f >/dev/null 2>&1
on_windows 'C:\setup.exe /S' || fail "the install over a copy without its entry failed"
whole "the install over a copy without its entry"
"$wine" "$folder/Uninstall.exe" /S
until_so "the uninstaller ended" uninstaller_ended
[ ! -e "$folder" ] || fail "the uninstaller left $(ls -R "$folder")"
# The installer is stopped the moment it has begun the game's data, once the program is written, and then killed.
"$wine" "$drive/setup.exe" /S &
setup=$!
limit=$(($(date +%s) + 120))
until [ -d "$folder/share" ]; do
  [ "$(date +%s)" -lt "$limit" ] || fail "the installer wrote no data"
  sleep 0.05
done
kill -STOP "$setup"
[ -z "$(installed_at)" ] || fail "the installer had finished before it was stopped"
kill -KILL "$setup"
wait "$setup" 2>/dev/null || :
on_windows 'C:\setup.exe /S' || fail "the install after one killed half way failed"
whole "the install after one killed half way"
"$wine" "$folder/bin/pemma-zindle.exe" >/dev/null 2>&1 &
game=$!
await "the game was open" shows_window
