# Sourced by the tests that run the game or its installer under wine: `start_wine USER [SIZE]` starts a wine prefix of
# the test's own in $scratch, for a user of that name, and, given a SIZE, a virtual screen of that size for the game.
# Wine's server and services start first, apart from the test's output, which they would otherwise hold open; the
# server is killed after the test's own at_exit. Needs tools/virtual-screen.sh.
wine=${WINE:-/usr/lib/wine/wine64}

# in_own_mounts "$0" "$@": runs the test again in a mount namespace of its own, unless it is in one, so that the small
# disks and read-only folders that it mounts are seen by it and its wine alone. Called before tools/virtual-screen.sh.
in_own_mounts() {
  [ -z "${own_mounts:-}" ] || return 0
  if [ "$(id -u)" = 0 ]; then set -- unshare --mount "$@"; else set -- unshare --map-root-user --mount "$@"; fi
  own_mounts=1 exec "$@"
}

start_wine() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$scratch/wine" USER="$1"
  if [ -n "${2:-}" ]; then
    start_screen "$2"
    # The Windows build has its own display and sound drivers.
    unset SDL_VIDEODRIVER SDL_AUDIODRIVER
  fi
  # Wine links the user's desktop and documents to the home folder: one of the test's own keeps the shortcuts that it
  # makes off the desktop of whoever runs it, and apart from those of the tests beside it.
  export HOME="$scratch/home"
  mkdir -p "$HOME" "$WINEPREFIX"
  wineserver --persistent </dev/null >/dev/null 2>&1
  at_exit="$at_exit; wineserver --kill 2>/dev/null || :"
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
}

# play_under_wine: the game is played under wine on a virtual screen of 960 x 540, for a user named pemma, whose save
# is $save; `launch GAME` starts it, and close_box closes the box that was found.
play_under_wine() {
  start_wine pemma 960x540
  save=$WINEPREFIX/drive_c/users/pemma/AppData/Roaming/pemma-zindle/pmzl.ini
  launch() { exec "$wine" "$1"; }
  # Wine's boxes take no keys sent to them: their button is clicked, in the middle of their foot, until the box has
  # gone. On a busy machine a box is shown a while before its button takes a click, and the game's window can come
  # up over it: with no window manager to keep the box on top, it is raised before each click.
  click_box() {
    is_closed && return
    geometry=$(xdotool getwindowgeometry --shell "$box" 2>/dev/null) || return 1
    eval "$geometry"
    xdotool windowraise "$box" 2>/dev/null || return 1
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 18)) click 1
    sleep 1
    is_closed
  }
  close_box() { await "the box was closed" click_box; }
}

# on_windows LINE: runs a command line as Windows' own shell would, and ends with its code. Wine quotes an argument
# that holds a space, which the installer's /D= and the uninstaller's _?= must not be.
on_windows() {
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$WINEPREFIX/drive_c/command.bat"
  "$wine" cmd /c 'C:\command.bat'
}

# shoot NAME: keeps the virtual screen once it has settled, numbered in the order taken, where $shots names a folder.
page=0
shoot() {
  sleep 2
  page=$((page + 1))
  [ -z "${shots:-}" ] || cp "$screen/Xvfb_screen0" "$shots/$(printf %02d $page)-$1.xwd"
}

# until_so WHAT COMMAND...: waits for it, as await does, with a wine program in place of the game.
until_so() {
  what=$1 limit=$(($(date +%s) + 120))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limit" ] || fail "gave up waiting until $what"
    sleep 0.5
  done
}
# shown TITLE COUNT: as many windows of that title are shown, as the test's own `windows` counts them.
shown() { [ "$(windows "$1")" = "$2" ]; }

# disk NAME SIZE: a disk of that size (as mount's size= has it) at C:\NAME, for the rest of the test.
disk() {
  mkdir "$WINEPREFIX/drive_c/$1"
  mount -t tmpfs -o "size=$2" tmpfs "$WINEPREFIX/drive_c/$1"
  at_exit="umount -l '$WINEPREFIX/drive_c/$1' || :; $at_exit"
}

# longest_name FOLDER: how many characters the longest path of a file in the game's folder has, from that folder.
longest_name() { (cd "$1" && find . -type f | awk '{ if (length($0) - 2 > n) n = length($0) - 2 } END { print n }'); }
# long_folder LENGTH: a folder's Windows name of that many characters, C:\Long and folders of up to 99 characters in it.
long_folder() {
  awk -v n="$1" 'BEGIN {
    s = "C:\\Long"
    while (length(s) < n) {
      k = n - length(s) - 1
      if (k > 99) k = 99
      if (n - length(s) - 1 - k == 1) k--
      s = s "\\" sprintf("%" k "s", "")
      gsub(/ /, "x", s)
    }
    printf "%s", s
  }'
}
# unix_name FOLDER: where a folder of C: lies on this machine.
unix_name() { printf '%s/%s' "$WINEPREFIX/drive_c" "$(printf %s "$1" | cut -c4- | tr '\\' /)"; }
