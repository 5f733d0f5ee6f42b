#!/bin/sh
# layers.sh: the check of the layers fails on an include that points up or sideways, and says which file, which
# include and which layers; it passes an include that points down.
set -eu
check=$(cd "$(dirname "$0")/../../tools" && pwd)/layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools" "$tree/src/core/controls" "$tree/src/ui" "$tree/src/rooms" "$tree/src/outdoors"
cp "$check" "$tree/tools/layers"

failed=0
# expect CASE STATUS MESSAGE: runs the check on the tree as it stands now.
expect() {
  status=0
  output=$("$tree/tools/layers" 2>&1) || status=$?
  if [ "$status" != "$2" ] || ! printf '%s\n' "$output" | grep -qF "$3"; then
    echo "$1: wanted status $2 and \"$3\", got status $status and:" && printf '%s\n' "$output"
    failed=1
  fi
}
# fixture FILE=INCLUDE...: lays out the tree afresh.
fixture() {
  rm -f "$tree"/src/*/*.h "$tree"/src/*/*/*.h
  for pair in "$@"; do echo "#include \"${pair#*=}\"" > "$tree/src/${pair%%=*}"; done
}

fixture ui/panel.h=core/game.h core/game.h=engine/world.h
expect 'down' 0 ''
fixture core/controls/gate.h=ui/hud.h
expect 'up, from a sub-folder' 1 'src/core/controls/gate.h includes ui/hud.h: ui is above it, not below core'
fixture rooms/sink.h=outdoors/park.h
expect 'sideways' 1 'src/rooms/sink.h includes outdoors/park.h: outdoors is beside it, not below rooms'
exit "$failed"
