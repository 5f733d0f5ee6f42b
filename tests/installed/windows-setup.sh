#!/bin/sh
# windows-setup.sh BUILD: installs and uninstalls the game silently under wine where a parent's computer makes it
# hard: in a folder of the parent's own that holds other files, in a folder that cannot be written, in one whose inner
# folder cannot be, in new folders on a disk that runs out of files, on disks of the size that the game asks for and a
# little smaller, in folders that it cannot go in (a disk's root, one without its disk, one too long), while the game is
# open, and over a copy installed before in another folder. An install or an uninstall that cannot be finished ends with
# a code other than 0 (2 while the game is open) and leaves everything as it was: no entry in Installed apps, no
# shortcut, no file or folder of the game.
set -eu
here=$(dirname "$0")
. "$here/wine-prefix.sh"
in_own_mounts "$0" "$@"
. "$here/../../tools/virtual-screen.sh"
. "$here/house.sh"
. "$here/installer.sh"
start_wine parent 960x540
packed_as_setup "$1"

profile=$drive/users/parent
programs='C:\users\parent\AppData\Local\Programs\Pemma Zindle'
folder="$profile/AppData/Local/Programs/Pemma Zindle"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pemma Zindle.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle'
# Every file under a folder with its size and time, and every folder.
listing() { (cd "$1" && find . -type d -printf '%p/\n' -o -printf '%p %s %T@\n' | sort); }
# unchanged FOLDER WHAT: the folder holds what it held when $before was taken.
unchanged() {
  listing "$1" >"$scratch/after"
  echo "$before" | diff - "$scratch/after" >&2 || fail "$2 changed $1"
}
has_entry() { "$wine" reg query "$key" >/dev/null 2>&1; }
# nothing_left WHAT: the install or uninstall that failed left no entry and no shortcut.
nothing_left() {
  if has_entry; then fail "$1 left an uninstall entry"; fi
  [ ! -e "$shortcut" ] || fail "$1 left a Start-menu shortcut"
}
# read_only FOLDER: made so that no file or folder can be made in it, even by root, who runs as the owner of any file.
unwritable=
read_only() {
  chmod a-w "$1"
  [ "$(id -u)" != 0 ] || chattr +i "$1"
  unwritable="$unwritable '$1'"
  at_exit="[ \"\$(id -u)\" != 0 ] || eval chattr -i \$unwritable; eval chmod u+w \$unwritable; $at_exit"
}
# uninstalled FOLDER: a silent uninstall from Installed apps, whose copy of itself goes on after it has returned.
uninstalled() {
  "$wine" "$1/Uninstall.exe" /S
  until_so "the uninstaller ended" uninstaller_ended
  [ ! -e "$1/Uninstall.exe" ] || fail "the uninstaller ended, and left itself"
}

# The parent's own folder keeps what it held: only the game's files go, and the game's folders that are then empty.
mkdir -p "$drive/Tools/bin" "$drive/Tools/share/docs"
echo tool >"$drive/Tools/bin/other-tool.exe"
echo notes >"$drive/Tools/share/docs/notes.txt"
echo letter >"$drive/Tools/letter.txt"
before=$(listing "$drive/Tools")
on_windows 'C:\setup.exe /S /D=C:\Tools' || fail "the install in the parent's folder failed"
[ -s "$drive/Tools/bin/pemma-zindle.exe" ] && [ -s "$drive/Tools/share/pemma-zindle/settings.ini" ] ||
  fail "the game was not installed in the parent's folder"
uninstalled "$drive/Tools"
unchanged "$drive/Tools" "the uninstaller"
nothing_left "the uninstall"

# A folder that cannot be written: the install fails at once, writing nothing.
mkdir "$drive/ReadOnly"
read_only "$drive/ReadOnly"
if on_windows 'C:\setup.exe /S /D=C:\ReadOnly\Pemma Zindle'; then fail "the install in a read-only folder succeeded"; fi
[ -z "$(ls -A "$drive/ReadOnly")" ] || fail "the failed install left $(ls -A "$drive/ReadOnly")"
nothing_left "the install in a read-only folder"

# A folder whose inner folder cannot be written: the install fails part of the way, and takes away what it wrote.
read_only "$drive/Tools/share"
if on_windows 'C:\setup.exe /S /D=C:\Tools'; then fail "the install in a half-writable folder succeeded"; fi
unchanged "$drive/Tools" "the failed install"
nothing_left "the install in a half-writable folder"

# A disk that runs out of files part of the way, in folders that the install makes: it takes them away with the rest.
disk Few 100m,nr_inodes=40
if on_windows 'C:\setup.exe /S /D=C:\Few\Jeux\Pemma Zindle'; then fail "the install on a disk of 40 files succeeded"; fi
[ -z "$(ls -A "$drive/Few")" ] || fail "the install on a disk of 40 files left $(ls -A "$drive/Few")"
nothing_left "the install on a disk of 40 files"

# The install asks for the room that it takes, the game's files and the uninstaller in whole clusters: on a disk of
# that size it is whole, and on one a cluster smaller it is refused before anything is written.
disk Roomy 100m
on_windows 'C:\setup.exe /S /D=C:\Roomy\Pemma Zindle' || fail "the install on a roomy disk failed"
taken=$(du -sk "$drive/Roomy" | cut -f1)
before=$(listing "$drive/Roomy/Pemma Zindle" | cut -d' ' -f1,2)
longest=$(longest_name "$drive/Roomy/Pemma Zindle")
uninstalled "$drive/Roomy/Pemma Zindle"
disk Exact "${taken}k"
disk Short "$((taken - 4))k"
on_windows 'C:\setup.exe /S /D=C:\Exact\Pemma Zindle' || fail "the install on a disk of $taken KiB failed"
[ "$(listing "$drive/Exact/Pemma Zindle" | cut -d' ' -f1,2)" = "$before" ] ||
  fail "the install on a disk of $taken KiB is not whole"
uninstalled "$drive/Exact/Pemma Zindle"
if on_windows 'C:\setup.exe /S /D=C:\Short\Pemma Zindle'; then fail "the install on a disk too small succeeded"; fi
[ -z "$(ls -A "$drive/Short")" ] || fail "the install on a disk too small left $(ls -A "$drive/Short")"
nothing_left "the install on a disk too small"

# Folders that the game cannot go in, refused as the folder page refuses them: a disk's root, a folder without its disk,
# and a folder one character too long for the longest path of the game in it to be opened by Windows programs
# (MAX_PATH, 260 with the null that ends it). The longest that is taken is, and the game starts from it.
longest_folder=$(long_folder $((259 - 1 - longest)))
for refused in 'C:\' 'D:\' Jeux "${longest_folder}x"; do
  if on_windows "C:\\setup.exe /S /D=$refused"; then fail "the install in \"$refused\" succeeded"; fi
  nothing_left "the install in \"$refused\""
  [ ! -e "$folder" ] && [ ! -e "$drive/Long" ] || fail "the install in \"$refused\" wrote the game"
done
on_windows "C:\\setup.exe /S /D=$longest_folder" ||
  fail "the install in a folder of ${#longest_folder} characters failed"
"$wine" "$longest_folder\\bin\\pemma-zindle.exe" >/dev/null 2>&1 &
game=$!
await "the game in a folder of ${#longest_folder} characters was open" shows_window
kill "$game"
wait "$game" 2>/dev/null || :
game=
uninstalled "$(unix_name "$longest_folder")"
nothing_left "the uninstall from the longest folder"

# While the game is open, neither a reinstall nor an uninstall changes anything; the uninstaller is run where it lies,
# so that its code is the one seen.
on_windows 'C:\setup.exe /S' || fail "the install in the usual folder failed"
"$wine" "$folder/bin/pemma-zindle.exe" >/dev/null 2>&1 &
game=$!
await "the game was open" shows_window
sleep 2
before=$(listing "$folder")
for line in 'C:\setup.exe /S' "\"$programs\\Uninstall.exe\" /S _?=$programs"; do
  code=0
  on_windows "$line" || code=$?
  [ "$code" = 2 ] || fail "$line, with the game open, ended with $code"
done
unchanged "$folder" "the install or uninstall while the game was open"
has_entry && [ -e "$shortcut" ] || fail "the uninstall entry or the shortcut went while the game was open"
kill "$game"
wait "$game" 2>/dev/null || :
game=

# A copy installed before, in another folder, is taken away with its entry; the new one has its own, and is on the
# desktop where the earlier one was.
desktop="$profile/Desktop/Pemma Zindle.lnk"
mkdir -p "$(dirname "$desktop")"
cp "$shortcut" "$desktop"
on_windows 'C:\setup.exe /S /D=C:\Games\Pemma Zindle' || fail "the install over an earlier copy failed"
tr -d '\0' <"$desktop" | grep -q 'Games\\Pemma Zindle\\bin\\pemma-zindle.exe' ||
  fail "the game's shortcut on the desktop went with the earlier copy"
[ ! -e "$folder" ] || fail "the earlier copy was left: $(ls "$folder")"
[ -s "$drive/Games/Pemma Zindle/bin/pemma-zindle.exe" ] || fail "the game was not installed in its new folder"
[ "$(installed_at)" = 'C:\Games\Pemma Zindle' ] || fail "the uninstall entry names \"$(installed_at)\""
