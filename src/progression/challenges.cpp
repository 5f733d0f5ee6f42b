/*
 * Draws a shuffled table of challenges, recognises when the child has met one, and ticks it off
 * once it is paid. The tests read counters and flags in the record, or the running mini game, and
 * put a met challenge into `challenge_completed_id`. There it waits, still pending, until
 * `pay_completed_challenge` finds a calm moment, starts the cauldron and marks it completed. That
 * one slot is shared, so a challenge met while another waits is turned away and has to pass a
 * later test.
 */
#include "progression/challenges.h"

#include <algorithm>

#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/game.h"
#include "core/larder.h"
#include "core/panels.h"
#include "core/save.h"
#include "flow/sound.h"
#include "services/analytics.h"

namespace pemma {
namespace {

// A `highest_target` of 0 means that the text carries no number. The parts are joined as they
// stand, so `text` ends with a space where a number or a fruit follows, and `unit` begins with
// one.
struct ChallengeInfo {
  std::string_view name;
  std::string_view text;
  int lowest_target = 0;
  int highest_target = 0;
  std::string_view unit{};  ///< what the target counts, in the singular
};

// Indexed by `ChallengeKind`, so the rows must keep the order of that enumeration. The juice's
// target is an index into the fruits, not an amount, and starts at 1, which leaves out the first
// fruit.
constexpr std::array<ChallengeInfo, challenge_count> challenges{{
    {"Play Mini Games", "Play ", 1, 5, " mini game"},
    {"Basketball", "Score ", 2, 9, " time"},
    {"Balloons", "Burst ", 15, 75, " balloon"},
    {"Icecream", "Prepare ", 3, 11, " ice cream"},
    {"Cards", "Reach level ", 3, 8},
    {"Crane", "Reach level ", 3, 10},
    {"Bath", "Shower time"},
    {"Food", "Relish ", 1, 5, " food item"},
    {"Toothbrush", "Clean the teeth"},
    {"Juice", "Prepare ", 1, static_cast<int>(fruits.size()) - 1},
    {"Feed Cat", "Feed the cat"},
    {"Visit Park", "Visit the park"},
    {"Visit Wardrobe", "Explore the Wardrobe"},
    {"Sleep", "Take a nap"},
    {"Math Minigame", "Play a Book game"},
}};

struct RoomTest {
  Room room;
  ChallengeKind kind;
};

// In the order of testing. The nap has no room: the child reports it herself.
constexpr std::array<RoomTest, 14> room_tests{{
    {Room::basketball, challenge_basketball},
    {Room::balloons, challenge_balloons},
    {Room::icecream, challenge_icecream},
    {Room::cards, challenge_cards},
    {Room::crane, challenge_crane},
    {Room::bathtub, challenge_bath},
    {Room::kitchen, challenge_feed_cat},
    {Room::kitchen, challenge_food},
    {Room::mirror, challenge_toothbrush},
    {Room::juice, challenge_juice},
    {Room::living, challenge_feed_cat},
    {Room::park, challenge_visit_park},
    {Room::wardrobe, challenge_visit_wardrobe},
    {Room::book, challenge_math_minigame},
}};

std::string sc_challenge_get_juice_name(int fruit_index) {
  const Item fruit = item_at(Tab::fruits, fruit_index);
  const std::string name(fruit == Item::grapes ? "Grape" : info(fruit).name);
  return (is_one_of(fruit, {Item::apple, Item::orange}) ? "an " : "a ") + name + " juice";
}

bool is_met(const Game& game, ChallengeKind kind) {
  const Record& record = game.record;
  const int target = record._challenge[kind].target;
  switch (kind) {
    case challenge_mini_games:
      return record.mini_games_played >= target;
    case challenge_basketball:
    case challenge_icecream:
    case challenge_cards:
    case challenge_crane: {
      // The level is known to the running game alone; while none runs, the challenge is not met.
      const auto* mini_game = game.first<HasGameLevel>();
      return mini_game && mini_game->game_level() >= target;
    }
    case challenge_balloons:
      return record.balloons_burst >= target;
    case challenge_bath:
      return record.had_bath;
    case challenge_food:
      return record.foods_eaten >= target;
    case challenge_toothbrush:
      return record.brushed_teeth;
    case challenge_juice:
      return record.juice_made_id != -1;
    case challenge_feed_cat:
      return record.fed_cat;
    case challenge_visit_park:
      return record.park_visited;
    case challenge_visit_wardrobe:
      // Being there is enough, and the caller has already matched the room.
      return true;
    case challenge_sleep:
      return record.had_sleep;
    case challenge_math_minigame:
      // True only while the result panel is up, so the test has to run before it closes.
      return blocked(game, TapGate::result_panel);
  }
  return false;
}

// Kinds judged by the present moment, such as a mini game's level or the visit to the wardrobe,
// store no progress and so have no line here.
void sc_gui_reset_challenge_values(Record& record, ChallengeKind kind) {
  if (kind == challenge_mini_games) record.mini_games_played = 0;
  if (kind == challenge_balloons) record.balloons_burst = 0;
  if (kind == challenge_bath) record.had_bath = false;
  if (kind == challenge_food) record.foods_eaten = 0;
  if (kind == challenge_toothbrush) record.brushed_teeth = false;
  if (kind == challenge_juice) record.juice_made_id = -1;
  if (kind == challenge_feed_cat) record.fed_cat = false;
  if (kind == challenge_visit_park) record.park_visited = false;
  if (kind == challenge_sleep) record.had_sleep = false;
}

bool is_calm_moment(const Game& game) {
  using enum Room;
  return !sc_is_in_minigame(game) && !is_one_of(game.room(), {loading, bathtub, mirror, juice, wardrobe}) &&
         !blocked(game, TapGate::any_dialog | TapGate::level_up | TapGate::narrator | TapGate::curtain);
}

void sc_challenge_completed(Game& game) {
  start_cauldron(game);
  mark_challenge_news(game);
}

/// Ticks it off the list, whose button goes with the last one.
void sc_challenge_sort(Game& game, ChallengeKind kind) {
  auto& state = game.record._challenge[kind].state;
  state = Record::completed;
  save_now(game, state);
  // Counted after the state has changed, so the last challenge finds 0 left.
  if (open_challenge_count(game) == 0) dismiss_notepad(game);
}

}  // namespace

std::string_view sc_get_challenge_name(ChallengeKind kind) { return challenges.at(kind).name; }

// Basketball gives "Score 1 time" for a target of 1 and "Score 3 times" for 3, cards give "Reach
// level 5" for 5, and the bath stays "Shower time" whatever the target.
std::string sc_get_challenge_text(ChallengeKind kind, int target) {
  const ChallengeInfo& about = challenges.at(kind);
  std::string text(about.text);
  if (kind == challenge_juice) return text + sc_challenge_get_juice_name(target);
  if (about.highest_target > 0) text += std::to_string(target);
  if (!about.unit.empty()) text.append(about.unit).append(target == 1 ? "" : "s");
  return text;
}

int sc_challenge_get_active_count(const Game& game) {
  return static_cast<int>(std::ranges::count(game.record._challenge, true, &Record::Challenge::active));
}

// A completed challenge stays active, so this count falls with each payout while the active count
// does not.
int open_challenge_count(const Game& game) {
  return static_cast<int>(std::ranges::count(game.record._challenge, Record::pending, &Record::Challenge::state));
}

void sc_reset_challenges(Game& game) { game.record._challenge = {}; }

void sc_challenge_set_new(Game& game) {
  if (!is_one_of(game.room(), {Room::init, Room::loading, Room::intro}) && !blocked(game, TapGate::narrator))
    sc_play_sound(game, sd_success);

  auto& table = game.record._challenge;
  // Draws again on hitting an active kind, which ends because fewer active than `challenge_count`
  // means that one is still free. Target and state are stored under the kind, but `order` under
  // the position: if the first draw is kind 7, entry 7 gets the target and entry 0 gets order 7.
  for (int drawn = sc_challenge_get_active_count(game); drawn < challenge_count;) {
    const int kind = game.random.whole(0, challenge_count - 1);
    if (table[kind].active) continue;
    table[kind].active = true;
    table[kind].target = game.random.whole(challenges[kind].lowest_target, challenges[kind].highest_target);
    table[kind].state = Record::pending;
    table[drawn++].order = kind;
  }
  save_now(game, table);
}

// The table has to be emptied first, since the draw passes over active kinds and would add nothing
// to a full table.
void draw_first_challenges(Game& game) {
  sc_reset_challenges(game);
  sc_challenge_set_new(game);
}

void sc_gui_challenge_done(Game& game, ChallengeKind kind) {
  Record& record = game.record;
  const Record::Challenge& challenge = record._challenge[kind];
  // Turning a challenge away leaves its counter alone, so one that is counted still passes when it
  // is tested after the payout.
  if (!challenge.active || challenge.state != Record::pending || record.challenge_completed_id) return;
  record.challenge_completed_id = kind;
  sc_flurry(game, "Completed Challenge: " + std::string(sc_get_challenge_name(kind)));
  sc_gui_reset_challenge_values(record, kind);
}

void sc_check_challenge_condition(Game& game) {
  // Where a room has two rows, the earlier one gets the slot if both are met: in the kitchen the
  // cat goes before the food.
  for (const auto& [room, kind] : room_tests)
    if (room == game.room() && is_met(game, kind)) sc_gui_challenge_done(game, kind);
  // Belongs to no room, so it is tested everywhere, after the room's own challenge has had its
  // chance at the slot.
  if (is_met(game, challenge_mini_games)) sc_gui_challenge_done(game, challenge_mini_games);
}

void count_food_eaten(Game& game) {
  ++game.record.foods_eaten;
  sc_check_challenge_condition(game);
}

void pay_completed_challenge(Game& game) {
  Record& record = game.record;
  // When the moment is not calm the challenge keeps its slot, and a later call tries again.
  if (!record.challenge_completed_id || !is_calm_moment(game)) return;
  const ChallengeKind kind = *record.challenge_completed_id;
  record.challenge_completed_id.reset();

  sc_challenge_completed(game);
  // Clears what was counted between the completion and this payout, such as food eaten in the
  // meantime.
  sc_gui_reset_challenge_values(record, kind);
  sc_challenge_sort(game, kind);
}

}  // namespace pemma
