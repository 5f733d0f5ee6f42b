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
  mkdir -p "$WINEPREFIX"
  wineserver --persistent </dev/null >/dev/null 2>&1
  at_exit="$at_exit; wineserver --kill 2>/dev/null || :"
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
}

# on_windows LINE: runs a command line as Windows' own shell would, and ends with its code. Wine quotes an argument
# that holds a space, which the installer's /D= and the uninstaller's _?= must not be.
on_windows() {
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$WINEPREFIX/drive_c/command.bat"
  "$wine" cmd /c 'C:\command.bat'
}
