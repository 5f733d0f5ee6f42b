#!/bin/sh
# install.sh BUILD: installs the game, checks what a desktop needs of it, and starts it as an ordinary user would.
set -eu
. "$(dirname "$0")/../../tools/virtual-screen.sh"

prefix="$scratch/any folder"
cmake --install "$1" --prefix "$prefix" >/dev/null
share=$prefix/share
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.xml
icon=$(sed -n 's/^Icon=//p' "$share"/applications/*.desktop)
[ -s "$share/icons/hicolor/256x256/apps/$icon.png" ] || fail "the icon is missing"
[ -s "$share/doc/pemma-zindle/licences/Dosis-ExtraBold.txt" ] || fail "the fonts' licences are missing"
diff -r -x licences "$1/share/pemma-zindle" "$share/pemma-zindle" || fail "the data is not whole"

start_screen 640x360
mkdir -m 777 "$XDG_DATA_HOME"
chmod 755 "$scratch"
as_user=
[ "$(id -u)" != 0 ] || as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
cd /
$as_user env HOME="$XDG_DATA_HOME" PATH="$prefix/bin" pemma-zindle &
game=$!
await "the first picture was shown" picture_is_shown
kill "$game"
wait "$game" || fail "the game did not end cleanly"
game=
[ -s "$XDG_DATA_HOME/pemma-zindle/pmzl.ini" ] || fail "nothing was saved"
