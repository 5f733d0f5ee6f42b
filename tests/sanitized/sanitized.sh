#!/bin/sh
# sanitized.sh: a program whose leak check's tracer crashes at exit runs once more without the leak check, and that
# run's result stands; any other failure stands as it is, and a program that passes runs once.
set -eu
run=$(cd "$(dirname "$0")/../../tools" && pwd)/sanitized
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# The stand-in test program counts its runs, and fails as told unless the leak check is off.
cat > "$tree/program" <<'PROGRAM'
#!/bin/sh
echo run >> "$0.runs"
case "${ASAN_OPTIONS:-}" in *detect_leaks=0*) exit "$AFTER" ;; esac
[ "$CRASH" = yes ] && echo 'Tracer caught signal 11: addr=0xeb8 pc=0x1 sp=0x2' >&2 &&
  echo '==1==LeakSanitizer has encountered a fatal error.' >&2
exit "$FIRST"
PROGRAM
chmod +x "$tree/program"

failed=0
# expect CASE CRASH FIRST AFTER STATUS RUNS
expect() {
  rm -f "$tree/program.runs"
  status=0
  CRASH=$2 FIRST=$3 AFTER=$4 "$run" "$tree/program" 2>/dev/null || status=$?
  runs=$(wc -l < "$tree/program.runs")
  if [ "$status" != "$5" ] || [ "$runs" != "$6" ]; then
    echo "$1: wanted status $5 after $6 runs, got status $status after $runs" && failed=1
  fi
}
expect 'passes' no 0 0 0 1
expect 'fails' no 1 0 1 1
expect 'tracer crash, then passes' yes 1 0 0 2
expect 'tracer crash, then fails' yes 1 1 1 2
expect 'the signature but passing' yes 0 0 0 1
exit "$failed"
