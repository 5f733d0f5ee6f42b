# Sourced by the tests that install the game under wine: `start_wine SIZE` starts a virtual screen of that size and a
# wine prefix of the test's own in $scratch, for a user named Zoë, whose name is not ASCII. Wine's server and services
# start first, apart from the test's output, which they would otherwise hold open. Needs tools/virtual-screen.sh.
wine=${WINE:-/usr/lib/wine/wine64}

start_wine() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$scratch/wine" USER=Zoë
  start_screen "$1"
  unset SDL_VIDEODRIVER SDL_AUDIODRIVER
  mkdir -p "$WINEPREFIX"
  wineserver --persistent </dev/null >/dev/null 2>&1
  at_exit='wineserver --kill 2>/dev/null || :'
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
}
