# Sourced, after wine-prefix.sh, by the tests of the installer and the uninstaller: those that go through their pages by
# the keyboard, where $title names the program whose pages are shown, those that read what they said, and those that
# start one after another.

# packed BUILD: makes the installer of BUILD in $scratch/package, and names it $installer. packed_as_setup BUILD puts
# it in the test's wine prefix as C:\setup.exe too, where $drive is that C: drive.
packed() {
  cpack -B "$scratch/package" --config "$1/CPackConfig.cmake" >/dev/null
  installer=$(echo "$scratch"/package/pemma-zindle-*-windows-x64.exe)
}
packed_as_setup() {
  packed "$1"
  drive=$WINEPREFIX/drive_c
  cp "$installer" "$drive/setup.exe"
}

# to_front: raises the newest window titled $title, a page or its question, over the game, which takes the front as it
# shows its pictures. With no window manager, a click in a corner, where the page has nothing to press, gives it the
# keys.
to_front() {
  xdotool search --onlyvisible --name "^$title ?\$" 2>/dev/null | tail -1 | while read -r window; do
    xdotool windowraise "$window" mousemove --window "$window" 4 4 click 1
  done
}
keys() {
  to_front
  xdotool key --delay 300 "$@"
}
# windows TITLE: how many windows of that title are shown, the page and the questions it asks. From the folder page on,
# the page's title ends with a space.
windows() { xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null | wc -l; }
# still WHAT TITLE COUNT: as many windows of that title as before, two seconds on: no second box.
still() {
  sleep 2
  shown "$2" "$3" || fail "$1: $(windows "$2") windows of \"$2\" were shown, not $3"
}
# folder_typed FOLDER: the folder page's folder, typed over the one there.
folder_typed() {
  keys Home shift+End BackSpace
  to_front
  xdotool type --delay 50 "$1"
}

# `env $saying "$wine" PROGRAM 2>"$scratch/said"`: wine traces there the texts that the program, and the copy of itself
# that an uninstaller starts, gave its boxes and its windows; `said TEXT` finds one, as wine writes it: a backslash
# doubled, a letter beyond ASCII as \x and its number.
saying="WINEDEBUG=-all,trace+msgbox,trace+win"
said() { grep -aF "$1" "$scratch/said" >/dev/null; }
# shown_texts: each text given to a window, a line each.
shown_texts() { sed -n 's/.*trace:win:set_window_text L"\(.*\)"$/\1/p' "$scratch/said"; }

# The folder that the game's entry in Installed apps names, in the letters of this machine's locale.
installed_at() {
  "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle' /v InstallLocation \
    2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}

# header_fits TEXT: the reason that a page's header gives has room there, whose two short lines hold some 90 letters,
# and names no folder, a folder's name being of any length.
header_fits() { [ "${#1}" -le 90 ] && ! printf %s "$1" | grep -q '[A-Z]:\\'; }

# installed_in FOLDER: the game's entry in Installed apps names that folder. The entry is written once the game is
# whole, its uninstaller being the first of its files.
installed_in() { [ "$(installed_at)" = "$1" ]; }

# uninstaller_ended: no uninstaller runs in this prefix. Started plainly, an uninstaller runs a copy of itself from the
# temporary folder, which goes on a moment after the game is gone; another installer is refused until it has ended.
uninstaller_ended() {
  for pid in $(pgrep -f '~nsu[^ ]*[.]tmp.Un[^ ]*[.]exe'); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then return 1; fi
  done
}
