# For the scripts that play the installed game on a virtual screen of 960 x 540: its windows and boxes, and from the
# home screen into the house, then Escape. Each round of clicks does no harm on the screens before its own, so it is
# repeated until the save shows its effect.

# The window of that title, by its id. This xdotool cannot match a title written in UTF-8, so each window is asked.
window_titled() {
  for window in $(xdotool search --maxdepth 1 --class ''); do
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" != "$1" ] || {
      echo "$window"
      return 0
    }
  done
  return 1
}

shows_box() { box=$(window_titled "$1"); }
is_closed() { ! xdotool getwindowname "$box" >/dev/null 2>&1; }

close_box() {
  xdotool key --window "$box" Return 2>/dev/null
  await "the box was closed" is_closed
}

shows_window() { window=$(window_titled "Pemma Zindle"); }

# write_start_save SAVE: a player who has finished the tutorial and has had today's gift, but has seen neither story
# nor living room. In the last two minutes of a day it waits for the next, so that the game started after it finds
# the same day.
write_start_save() {
  save=$1
  mkdir -p "${save%/*}"
  left=$(date +%T | awk -F: '{ print 86400 - ($1 * 3600 + $2 * 60 + $3) }')
  [ "$left" -gt 120 ] || sleep "$left"
  awk -v today="$(date +%w)" '
    $1 != "set" || $3 == "living" { next }
    $2 != section { section = $2; print "[" section "]" }
    { print $3 "=" ($3 == "time_weekday_utc" ? today : $4) }' "$here/../plays/start.inc" >"$save"
}

# start_game_screen: the virtual screen that the game is played on, under wine with $WINE set; `launch GAME` starts
# it, and $save is its save, written as write_start_save writes it.
start_game_screen() {
  if [ -n "${WINE:-}" ]; then
    . "$here/wine-prefix.sh"
    play_under_wine
  else
    start_screen 960x540
    save=$XDG_DATA_HOME/pemma-zindle/pmzl.ini
    launch() { exec "$1"; }
  fi
  write_start_save "$save"
}

is_saved() { grep -qE "^$1=\"?1" "$save"; }

# killed_keeps_none_out GAME WHAT: the game $game is killed, and its window or box $box goes; the next launch of GAME
# plays, and does not say that the game is open already.
killed_keeps_none_out() {
  kill -KILL "$game"
  wait "$game" || :
  game=$$
  await "the killed game's $2 was gone" is_closed
  launch "$1" 2>/dev/null &
  game=$!
  await "the game's window was shown after the first was killed under $2" shows_window
  ! shows_box "Pemma Zindle is open already" || fail "a game killed under $2 kept the next one out"
  kill -KILL "$game"
  wait "$game" || :
  game=
}

# Whether the save is there again: each launch counts itself in it.
stored() { grep -q "^times_played=" "$save"; }

# stored_anew: waits for the game's next store, and then removes the save, so that the game stores it again only as it
# ends. It stores a few times in quick succession as it starts, and every few seconds after that: the save is removed
# after a store that no other follows within a second, when the next store of its own is seconds away.
stored_anew() {
  for round in $(seq 30); do
    cp "$save" "$scratch/before.ini"
    await "the game stored again" eval '! cmp -s "$save" "$scratch/before.ini"'
    rm "$save"
    sleep 1
    [ -e "$save" ] || return 0
  done
  fail "the game never went a second without storing"
}

# In design units.
click() { xdotool mousemove $(($1 / 2)) $(($2 / 2)) mousedown 1 sleep 0.1 mouseup 1 sleep 0.2; }

play_and_skip_story() {
  click 960 600
  click 1776 185
  is_saved played
}

# By the top bar's shortcut: a click meant for a dialog could land on another place of the map.
enter_house() {
  click 1324 93
  is_saved living
}

# play_into_the_house: the game, already started as $game, is played into the house and ended with Escape. Unless
# $game is another's child, it must end cleanly.
play_into_the_house() {
  await "the first picture was shown" picture_is_shown
  xdotool search --sync --name "Pemma Zindle" windowfocus --sync
  await "the story was over" play_and_skip_story
  await "she was in the house" enter_house
  [ -z "${shot:-}" ] || { sleep 3 && cp "$screen/Xvfb_screen0" "$shot"; }

  # The file is removed, so that what is found afterwards is no leftover.
  rm "$save"
  xdotool key Escape
  timeout 300 tail --pid="$game" -f /dev/null || fail "Escape did not end the game"
  [ -n "${not_a_child:-}" ] || wait "$game" || fail "the game did not end cleanly"
  game=
  is_saved played && is_saved living || fail "the save lacks her progress"
}
