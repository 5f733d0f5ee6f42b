#!/bin/sh
# install.sh BUILD: installs the game and builds its Debian package, checks what a desktop and Debian's checkers need
# of them, and starts the installed game as a new user would, far from the build.
set -eu
. "$(dirname "$0")/../../tools/virtual-screen.sh"

prefix="$scratch/any folder"
cmake --install "$1" --prefix "$prefix" >/dev/null
share=$prefix/share
# validate_metadata SHARE: what a software centre reads there is whole and well formed.
validate_metadata() {
  desktop-file-validate "$1"/applications/*.desktop
  appstreamcli validate --pedantic --no-net "$1"/metainfo/*.xml >/dev/null || fail "appstreamcli finds fault"
  appstream-util validate-strict --nonet "$1"/metainfo/*.xml >/dev/null || fail "appstream-util finds fault"
}
validate_metadata "$share"
icon=$(sed -n 's/^Icon=//p' "$share"/applications/*.desktop)
for size in 16 24 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "the $size-pixel icon is missing"
done
[ -s "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the scalable icon is missing"
# Each sound bank and voice that the bake plays or speaks with.
for licence in licences/Dosis-ExtraBold.txt licences/musescore-general-soundfont-small.txt \
  licences/fluid-soundfont-gs.txt licences/festvox-us-slt-hts.txt licences/flite.txt copyright; do
  [ -s "$share/doc/pemma-zindle/$licence" ] || fail "$licence is missing"
done
diff -r -x licences "$1/share/pemma-zindle" "$share/pemma-zindle" || fail "the data is not whole"

start_screen 640x360
mkdir -m 777 "$XDG_DATA_HOME"
chmod 755 "$scratch"
as_user=
[ "$(id -u)" != 0 ] || as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
cd /
$as_user env HOME="$XDG_DATA_HOME" PATH="$prefix/games" pemma-zindle &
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
for wanted in usr/games/pemma-zindle usr/share/pemma-zindle/ usr/share/applications/io.pemma.Zindle.desktop \
  usr/share/metainfo/io.pemma.Zindle.metainfo.xml "usr/share/icons/hicolor/256x256/apps/$icon.png" \
  usr/share/doc/pemma-zindle/licences/Dosis-ExtraBold.txt usr/share/doc/pemma-zindle/copyright \
  usr/share/man/man6/pemma-zindle.6.gz; do
  echo "$contents" | grep -q " \./$wanted" || fail "the package lacks $wanted"
done
if dpkg-deb -f "$package" Depends | grep -qE 'rsvg|freetype|sox|fluidsynth'; then fail "the package asks for a baking tool"; fi

# Debian's own checks: lintian's errors and warnings, and the metadata as the package holds it.
findings=$(lintian --fail-on none "$package" 2>/dev/null | grep -E '^[EW]:' || :)
[ -z "$findings" ] || fail "lintian: $findings"
dpkg-deb -x "$package" "$scratch/unpacked"
validate_metadata "$scratch/unpacked/usr/share"
