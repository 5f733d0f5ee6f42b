#!/bin/sh
# install.sh BUILD: installs the game and builds its Debian package, checks what a desktop needs of them, and starts
# the game as an ordinary user would.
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

# The Debian package holds the same, in the same places, and asks for none of the baking tools.
cpack -B "$scratch/package" --config "$1/CPackConfig.cmake" >/dev/null
package=$(echo "$scratch"/package/pemma-zindle_*.deb)
contents=$(dpkg-deb -c "$package")
for wanted in usr/bin/pemma-zindle usr/share/pemma-zindle/ usr/share/applications/io.pemma.Zindle.desktop \
  usr/share/metainfo/io.pemma.Zindle.metainfo.xml "usr/share/icons/hicolor/256x256/apps/$icon.png" \
  usr/share/doc/pemma-zindle/licences/Dosis-ExtraBold.txt; do
  echo "$contents" | grep -q " \./$wanted" || fail "the package lacks $wanted"
done
if dpkg-deb -f "$package" Depends | grep -qE 'rsvg|freetype|sox|fluidsynth'; then fail "the package asks for a baking tool"; fi
