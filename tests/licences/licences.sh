#!/bin/sh
# licences.sh: the licence notices take from a machine-readable copyright file the paragraphs of what is shipped and
# the licences they name, and from a plain one the lines asked for; they point to the game's own licence for the GPL,
# give the other common licences in full at the end, end every line with CR LF, and refuse to name a local file.
set -eu
tool=$(cd "$(dirname "$0")/../../tools" && pwd)/licence-notices
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
export PEMMA_DOC_ROOT="$tree/doc" PEMMA_COMMON_LICENCES="$tree/common"
mkdir -p "$tree/doc/libfoo1" "$tree/doc/bar-data" "$tree/common"
echo "The whole LGPL." >"$tree/common/LGPL-2.1"
echo "The whole GPL-2." >"$tree/common/GPL-2"
cat >"$tree/doc/libfoo1/copyright" <<'COPYRIGHT'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: foo

Files: *
Copyright: 2001 Ann Author
           2002 Bob Builder
License: Expat and Foo-special

Files: src/util/*
Copyright: 2003 Cat Coder
License: LGPL-2.1+
 This library is free software.
 .
 On Debian systems, see `/usr/share/common-licenses/LGPL-2.1'.

Files: debian/*
Copyright: 2004 Dan Packager
License: GPL-2+

License: Expat
 Permission is hereby granted.
 .
 See /usr/share/common-licenses/GPL-3 for the rest.

License: Foo-special
 Do what you like with foo.

License: GPL-2+
 On Debian systems, see /usr/share/common-licenses/GPL-2.
COPYRIGHT
cat >"$tree/doc/bar-data/copyright" <<'COPYRIGHT'
Packaged by someone.

Licence:
Bar may be shared freely.

Packaging: under the GPL-2 (/usr/share/common-licenses/GPL-2), see /usr/share/doc/bar-data/README.
COPYRIGHT

failed=0
# expect CASE STATUS TEXT LIST...: runs the tool on a list of these lines, and finds TEXT in what it says or writes.
expect() {
  case=$1 status=$2 text=$3
  shift 3
  printf '%s\n' "$@" >"$tree/list"
  rm -f "$tree/out.txt"
  got=0
  said=$("$tool" "$tree/list" "$tree/out.txt" 2>&1) || got=$?
  written=$(cat "$tree/out.txt" 2>/dev/null | tr -d '\r' || :)
  if [ "$got" != "$status" ] || ! printf '%s\n%s\n' "$said" "$written" | grep -qF -- "$text"; then
    echo "$case: wanted status $status and \"$text\", got status $got and:" && printf '%s\n%s\n' "$said" "$written"
    failed=1
  fi
}
refuse() { # refuse CASE TEXT: the last text written holds none of this.
  if printf '%s\n' "$written" | grep -qF -- "$2"; then echo "$1: \"$2\" was written" && failed=1; fi
}

foo='part foo 1.0: what foo does'
expect 'the files shipped, with their holders' 0 'Files: *
Copyright: 2001 Ann Author
           2002 Bob Builder
License: Expat and Foo-special' "$foo" 'dep5 libfoo1'
refuse 'the packaging is not shipped' 'Dan Packager'
refuse 'a licence named by no shipped file' 'The whole GPL-2'
expect 'each licence named, in full' 0 'License: Foo-special
    Do what you like with foo.' "$foo" 'dep5 libfoo1'
expect 'the GPL is the game'"'"'s own' 0 'See LICENSE.txt for the rest.' "$foo" 'dep5 libfoo1'
expect 'a common licence, at the end' 0 'see "LGPL-2.1" at the end of this text.' "$foo" 'dep5 libfoo1'
expect 'a common licence, in full' 0 'The whole LGPL.' "$foo" 'dep5 libfoo1'
expect 'only the files named' 0 'Cat Coder' "$foo" 'dep5 libfoo1 src/util/*'
refuse 'only the files named' 'Ann Author'
expect 'the lines asked for' 0 'Licence:
Bar may be shared freely.' 'part bar: its sounds' 'text bar-data | Licence: | Packaging:'
refuse 'the lines asked for end before the next' 'Packaging'
[ "$(grep -c "$(printf '\r')\$" "$tree/out.txt")" = "$(wc -l <"$tree/out.txt")" ] || {
  echo "some lines do not end with CR LF" && failed=1
}
expect 'a local file left named' 1 'still name files of this machine' 'part bar: its sounds' 'text bar-data | Packaging:'
expect 'a package that is not there' 1 'libnone1/copyright is missing' 'part none' 'dep5 libnone1'
expect 'a stretch that is not there' 1 'no line of' 'part bar' 'text bar-data | Nothing like this'
exit "$failed"
