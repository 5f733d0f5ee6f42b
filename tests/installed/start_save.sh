#!/bin/sh
# start_save.sh: the save that the installed game's tests start from holds the day on which the game they start next
# will read it, late in a day too. Each case sets this process's clock through faketime.
set -eu
here=$(dirname "$0")
. "$here/house.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# CLOCK WEEKDAY: the save written at CLOCK holds WEEKDAY, and the day shown when it is done is the same.
holds() {
  found=$(faketime "$1" sh -c 'here=$1; . "$here/house.sh"; write_start_save "$2"; date +%w' - "$here" \
    "$scratch/pmzl.ini")
  written=$(sed -n 's/^time_weekday_utc=//p' "$scratch/pmzl.ini")
  [ "$written" = "$2" ] && [ "$found" = "$2" ] ||
    fail "at $1 the save holds weekday $written and the clock then shows $found, not $2"
}

holds "2026-12-29 12:00:00" 2
holds "2026-12-29 23:59:58" 3
holds "2027-01-02 23:59:59" 0
