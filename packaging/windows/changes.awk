# The change log as a parent reads it on Windows, from the Debian one: each release's heading is its name, version and
# day, and the lines of its changes follow as they are.
#   awk -f changes.awk changelog
/^[a-z]/ {
  version = $2
  gsub(/[()]/, "", version)
  lines = ""
  next
}
/^ -- / {
  split($0, when, "  ")
  split(when[2], day, " ")
  months = "January February March April May June July August September October November December"
  split(months, month, " ")
  name = month[(index("JanFebMarAprMayJunJulAugSepOctNovDec", day[3]) + 2) / 3]
  print "Pemma Zindle " version ", " (day[2] + 0) " " name " " day[4]
  printf "%s", lines
  next
}
{ lines = lines $0 "\n" }
