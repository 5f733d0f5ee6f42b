#!/bin/sh
# windows-package.sh BUILD: makes the installer twice, unsigned and signed with a certificate made for the test and
# timestamped by a server of its own, and checks what Windows reads of the installer and the game (their version, icon
# and manifest), that the build says once that nothing is signed, that a PKCS#12 file signs only with its password,
# and, installed silently under wine, the texts beside the game, the uninstall entry and the signatures of the game,
# the uninstaller and the installer.
set -eu
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$source/tools/virtual-screen.sh"
. "$source/tests/installed/wine-prefix.sh"
resources() { x86_64-w64-mingw32-windres -i "$1" -O rc; }

# A publisher's certificate for code signing, and a timestamp authority on this machine, of the kind a test can make.
certificate() { # certificate NAME SUBJECT USE
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$2" -addext "extendedKeyUsage=$3" \
    -keyout "$scratch/$1-key.pem" -out "$scratch/$1.pem" 2>/dev/null
}
certificate publisher "Pemma Zindle test publisher" codeSigning
certificate timestamps "Test timestamps" critical,timeStamping
echo 01 >"$scratch/serial"
cat >"$scratch/tsa.cnf" <<EOF
[tsa]
default_tsa = test
[test]
serial = $scratch/serial
signer_cert = $scratch/timestamps.pem
signer_key = $scratch/timestamps-key.pem
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
ess_cert_id_alg = sha256
EOF
mkfifo "$scratch/port"
python3 "$source/tests/installed/timestamp-server.py" "$scratch/tsa.cnf" >"$scratch/port" &
authority=$!
at_exit="kill $authority 2>/dev/null || :"
read -r port <"$scratch/port" || fail "the timestamp server did not start"
# verify FILE: its signature holds, by the publisher, with a timestamp.
verify() {
  osslsigncode verify -CAfile "$scratch/publisher.pem" -TSA-CAfile "$scratch/timestamps.pem" -in "$1" \
    >"$scratch/verified" 2>&1 && grep -q 'Timestamp Server Signature verification: ok' "$scratch/verified"
}

PEMMA_SIGN_CERT=$scratch/publisher.pem PEMMA_SIGN_KEY=$scratch/publisher-key.pem \
  PEMMA_SIGN_TIMESTAMP=http://127.0.0.1:$port/ \
  cpack -B "$scratch/signed" --config "$build/CPackConfig.cmake" >"$scratch/signed.log" 2>&1 &
signed=$!
env -u PEMMA_SIGN_CERT cpack -B "$scratch/plain" --config "$build/CPackConfig.cmake" >"$scratch/plain.log" 2>&1 ||
  fail "cpack failed: $(tail "$scratch/plain.log")"
wait "$signed" || fail "cpack failed with a certificate: $(tail "$scratch/signed.log")"
installer=$(echo "$scratch"/signed/pemma-zindle-*-windows-x64.exe)
plain=$(echo "$scratch"/plain/pemma-zindle-*-windows-x64.exe)

[ "$(grep -c 'signed' "$scratch/plain.log")" = 1 ] && grep -q '^Nothing is signed' "$scratch/plain.log" ||
  fail "without a certificate the build did not say once that nothing is signed: $(grep signed "$scratch/plain.log")"
if verify "$plain"; then fail "the installer made without a certificate is signed"; fi
grep -q '^Signing with publisher.pem, timestamped by http://127' "$scratch/signed.log" ||
  fail "the build did not say how it signs"
verify "$installer" || fail "the installer's signature does not verify: $(cat "$scratch/verified")"

# A publisher's certificate and key as one PKCS#12 file, under a password: a wrong one signs nothing.
openssl pkcs12 -export -in "$scratch/publisher.pem" -inkey "$scratch/publisher-key.pem" -out "$scratch/publisher.pfx" \
  -passout pass:sesame
cp "$build/bin/pemma-zindle.exe" "$scratch/game.exe"
if PEMMA_SIGN_CERT=$scratch/publisher.pfx PEMMA_SIGN_PASSWORD=open "$source/tools/sign-windows" "$scratch/game.exe" \
  2>/dev/null; then fail "signing with the wrong password succeeded"; fi
if verify "$scratch/game.exe"; then fail "the wrong password signed the game"; fi
PEMMA_SIGN_CERT=$scratch/publisher.pfx PEMMA_SIGN_PASSWORD=sesame PEMMA_SIGN_TIMESTAMP=http://127.0.0.1:$port/ \
  "$source/tools/sign-windows" "$scratch/game.exe" || fail "signing with a PKCS#12 file failed"
verify "$scratch/game.exe" || fail "the game signed with a PKCS#12 file does not verify: $(cat "$scratch/verified")"

# Each program names itself in full, and holds the icon drawn at each size that Windows shows.
for program in "$build/bin/pemma-zindle.exe" "$plain"; do
  listing=$(resources "$program")
  for key in ProductName CompanyName FileDescription FileVersion ProductVersion LegalCopyright; do
    printf "%s\n" "$listing" | grep -qE "VALUE \"$key\", \"[^\"]+\"" || fail "${program##*/} has no $key"
  done
  printf "%s\n" "$listing" | grep -qE 'VALUE "FileVersion", "[0-9]+\.[0-9]+\.[0-9]+"' || fail "${program##*/}'s version is not a number"
  sizes=$(printf "%s\n" "$listing" | sed -n 's/^ *"\\\([0-7]*\)\\[0-7]*\\000\\000", 1, 32,.*/\1/p' | while read -r octal; do
    echo $((0$octal == 0 ? 256 : 0$octal))
  done | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "${program##*/}'s icon has the sizes $sizes"
done
grep -aq '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>' "$plain" ||
  fail "the installer is not DPI-aware"

# The icon's images are the drawings made at their own sizes, byte for byte, and the game holds them as they are now,
# not as an earlier build left them.
icon=$build/pemma-zindle.ico
# holds FILE PART: FILE holds the bytes of PART.
holds() {
  python3 -c 'import sys; whole, part = (open(f, "rb").read() for f in sys.argv[1:]); sys.exit(part not in whole)' "$@"
}
for entry in $(seq 0 $(($(od -An -tu2 -j4 -N2 "$icon") - 1))); do
  set -- $(od -An -tu1 -j $((6 + 16 * entry)) -N16 "$icon")
  size=$(($1 == 0 ? 256 : $1)) bytes=$(($9 + 256 * ${10} + 65536 * ${11})) at=$((${13} + 256 * ${14} + 65536 * ${15}))
  tail -c +$((at + 1)) "$icon" | head -c "$bytes" | cmp -s - "$build/icons/$size.png" ||
    fail "the icon's $size-pixel image is not the $size-pixel drawing"
  holds "$build/bin/pemma-zindle.exe" "$build/icons/$size.png" ||
    fail "the game does not hold the $size-pixel drawing as it is now"
done

# Installed silently, by whoever runs the test, on no screen of its own.
start_wine "${USER:-$(id -un)}"
"$wine" "$installer" /S
folder=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Pemma\ Zindle)
[ -d "$folder" ] || fail "the installer put the game nowhere"

# The texts are Windows text files, name no file of a Linux machine, and give the licences in full.
for text in LICENSE.txt THIRD-PARTY-LICENCES.txt CHANGELOG.txt; do
  [ -s "$folder/$text" ] || fail "the game's folder has no $text"
  [ "$(grep -c "$(printf '\r')\$" "$folder/$text")" = "$(wc -l <"$folder/$text")" ] || fail "$text has lines without CR LF"
  if grep -nE '(^|[^A-Za-z0-9])/(usr|etc|var|lib|opt|home)/' "$folder/$text"; then fail "$text names Linux files"; fi
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not the game's licence"
# What changed, headed as a parent reads it, and saying that the game is for Windows.
changes=$(tr -d '\r' <"$folder/CHANGELOG.txt")
echo "$changes" | head -1 | grep -qxE 'Pemma Zindle [0-9]+\.[0-9]+\.[0-9]+, [0-9]{1,2} [A-Z][a-z]+ [0-9]{4}' ||
  fail "CHANGELOG.txt begins \"$(echo "$changes" | head -1)\""
echo "$changes" | grep -q 'Windows' || fail "CHANGELOG.txt does not speak of Windows"
headings=$(tr -d '\r' <"$folder/THIRD-PARTY-LICENCES.txt" | awk 'rule && !/^=+$/ { print } { rule = /^=+$/ }')
for part in SDL2 SDL2_image libwebp Zstandard libogg libvorbis '{fmt}' 'GNU C++ library' mingw-w64 Dosis Quicksand \
  Andika 'MuseScore General' 'Fluid R3' 'CMU US SLT' 'CMU pronouncing dictionary' 'part-of-speech' Flite; do
  echo "$headings" | grep -qF "$part" || fail "THIRD-PARTY-LICENCES.txt does not list $part"
done
for licence in 'This software is provided .as-is.' 'GCC RUNTIME LIBRARY EXCEPTION' 'SIL OPEN FONT LICENSE Version 1.1' \
  'Permission is hereby granted, free of charge' 'GNU LESSER GENERAL PUBLIC LICENSE'; do
  grep -q "$licence" "$folder/THIRD-PARTY-LICENCES.txt" || fail "THIRD-PARTY-LICENCES.txt lacks \"$licence\""
done

# What Installed apps shows: the name, maker, version and icon, the size, near what the folder holds, and where to read
# about the game and get help.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.pemma.Zindle'
# The entry is read once: on a busy machine wine now and then cannot start a program at all, so a failed reading is made
# once more.
registered=$scratch/uninstall-entry
"$wine" reg query "$key" >"$registered" 2>&1 || "$wine" reg query "$key" >"$registered" 2>&1 ||
  fail "the uninstall entry cannot be read: $(cat "$registered")"
value() {
  tr -d '\r' <"$registered" | awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}
estimate=$(($(value EstimatedSize)))
actual=$(du -sk "$folder" | cut -f1)
[ "$estimate" -gt $((actual * 9 / 10)) ] && [ "$estimate" -lt $((actual * 11 / 10)) ] ||
  fail "the uninstall entry's size is $estimate KiB for a folder of $actual KiB"
for entry in 'DisplayName=Pemma Zindle' 'Publisher=The Pemma Zindle developers' 'DisplayVersion=[0-9]*.[0-9]*.[0-9]*' \
  'URLInfoAbout=https://*' 'HelpLink=https://*' 'DisplayIcon=*pemma-zindle.exe'; do
  name=${entry%%=*} wanted=${entry#*=} got=$(value "${entry%%=*}")
  # shellcheck disable=SC2254 # the wanted value is a pattern
  case $got in $wanted) ;; *) fail "the uninstall entry's $name is \"$got\"" ;; esac
done

# The installer and the uninstaller each say what they do.
description() { resources "$1" | sed -n 's/.*VALUE "FileDescription", "\(.*\)"/\1/p'; }
[ "$(description "$plain")" = "Installs Pemma Zindle" ] || fail "the installer calls itself \"$(description "$plain")\""
[ "$(description "$folder/Uninstall.exe")" = "Removes Pemma Zindle" ] ||
  fail "the uninstaller calls itself \"$(description "$folder/Uninstall.exe")\""

for program in bin/pemma-zindle.exe Uninstall.exe; do
  verify "$folder/$program" || fail "the installed $program's signature does not verify: $(cat "$scratch/verified")"
done
