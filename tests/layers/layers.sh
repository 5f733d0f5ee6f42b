#!/bin/sh
# layers.sh: the check of the layers fails on an include that points up or sideways, or on a stale line of its list
# of those still pending, and says which file, which include and which layers; it passes an include that points down.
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
# fixture PENDING FILE=INCLUDE...: lays out the tree afresh.
fixture() {
  printf '# pending\n%s' "$1" > "$tree/tools/layers.pending"
  shift
  rm -f "$tree"/src/*/*.h "$tree"/src/*/*/*.h
  for pair in "$@"; do echo "#include \"${pair#*=}\"" > "$tree/src/${pair%%=*}"; done
}

fixture '' ui/panel.h=core/game.h core/game.h=engine/world.h
expect 'down' 0 ''
fixture '' core/controls/gate.h=ui/hud.h
expect 'up, from a sub-folder' 1 'src/core/controls/gate.h includes ui/hud.h: ui is above it, not below core'
fixture '' rooms/sink.h=outdoors/park.h
expect 'sideways' 1 'src/rooms/sink.h includes outdoors/park.h: outdoors is beside it, not below rooms'
fixture "src/core/game.h ui/hud.h
" core/game.h=ui/hud.h
expect 'pending' 0 ''
fixture "src/core/game.h ui/hud.h
" core/game.h=core/object.h
expect 'stale' 1 'lists "src/core/game.h ui/hud.h", which no longer points up'
exit "$failed"
