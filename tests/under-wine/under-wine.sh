#!/bin/sh
# under-wine.sh: a program that wine could not start is started once more, and that start's result stands; any other
# failure stands as it is, and a program that starts runs once, through wine's start.
set -eu
run=$(cd "$(dirname "$0")/../../tools" && pwd)/under-wine
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# The stand-in wine counts its starts: the first UNSTARTED of them fail as wine does when it cannot start a program,
# and a start after them ends with STATUS.
cat > "$tree/wine" <<'WINE'
#!/bin/sh
[ "$1 $2 $3 $4 $5" = "start /wait /b /unix program.exe" ] || exit 99
echo start >> "$0.starts"
if [ "$(wc -l < "$0.starts")" -le "$UNSTARTED" ]; then
  echo 'err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018' >&2
  exit 1
fi
exit "$STATUS"
WINE
chmod +x "$tree/wine"

failed=0
# expect CASE UNSTARTED STATUS WANTED STARTS
expect() {
  rm -f "$tree/wine.starts"
  status=0
  UNSTARTED=$2 STATUS=$3 "$run" "$tree/wine" program.exe --gtest_filter=A.B 2>/dev/null || status=$?
  starts=$(wc -l < "$tree/wine.starts")
  if [ "$status" != "$4" ] || [ "$starts" != "$5" ]; then
    echo "$1: wanted status $4 after $5 starts, got status $status after $starts" && failed=1
  fi
}
expect 'passes' 0 0 0 1
expect 'fails' 0 3 3 1
expect 'not started, then passes' 1 0 0 2
expect 'not started, then fails' 1 3 3 2
expect 'not started twice' 2 0 1 2
exit "$failed"
