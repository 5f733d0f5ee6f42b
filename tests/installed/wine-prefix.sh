# Sourced by the tests that run the game or its installer under wine: `start_wine USER [SIZE]` starts a wine prefix of
# the test's own in $scratch, for a user of that name, and, given a SIZE, a virtual screen of that size for the game.
# Wine's server and services start first, apart from the test's output, which they would otherwise hold open; the
# server is killed after the test's own at_exit. Needs tools/virtual-screen.sh.
wine=${WINE:-/usr/lib/wine/wine64}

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
