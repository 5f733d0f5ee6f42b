/*
 * Moves the need levels in the record along two paths. Refills are queued in percentage_remaining,
 * and sc_refresh_all_stats() lets them flow into the level frame by frame; change_need() alters
 * the level at once, and drift_needs() uses it for the slow rise and fall. The overall need has no
 * rule of its own: its level is the mean of the five in the table.
 */
#include "core/needs.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/child.h"
#include "core/game.h"

namespace pemma {
namespace {

struct NeedRule {
  Need need;
  Room home;
  // Both times are for a whole need: hygiene gains 1/270 a second in the bathroom and loses 1/210
  // a second elsewhere.
  double seconds_to_fill;
  double seconds_to_empty;
};

constexpr std::array<NeedRule, 5> need_rules{{
    {need_hygiene, Room::bathroom, 270, 210},
    {need_hunger, Room::kitchen, 200, 140},
    {need_environment, Room::living, 220, 160},
    {need_fun, Room::pool, 180, 120},
    {need_tiredness, Room::bedroom, 300, 240},
}};

// Asked only outside the need's home room. Fun holds still until a swimming pool is owned, and
// tiredness while the child sleeps.
bool falls(const Game& game, Need need) {
  if (need == need_fun) return game.record.stock(Item::swimming_pool).owned > 0;
  if (need == need_tiredness) return !child_is_asleep(game);
  return true;
}

}  // namespace

// Amounts add up with what is still queued, and a negative one drains the need.
void sc_set_gui_refresh_stats(Game& game, Refill kind, double amount) {
  for (const NeedRule& rule : need_rules)
    if (kind == Refill::all || static_cast<int>(kind) == rule.need)
      game.record._mood[rule.need].percentage_remaining += amount;
}

void sc_set_refresh_stats(Game& game, Item item) {
  sc_set_gui_refresh_stats(game, info(item).refill, info(item).amount);
}

void refill_all_needs(Game& game) {
  for (const NeedRule& rule : need_rules) game.record._mood[rule.need].percentage_remaining = 1;
}

void change_need(Game& game, Need need, double by) {
  double& level = game.record._mood[need].level;
  level = std::clamp(level + by, 0.0, 1.0);
}

void dirty_teeth(Game& game, int marks) {
  game.record.dirt_number = std::min(game.record.dirt_number + marks, Record::max_teeth_dirt);
}

void sc_refresh_all_stats(Game& game) {
  constexpr double flow = 0.02;
  for (const NeedRule& rule : need_rules) {
    Record::Mood& mood = game.record._mood[rule.need];
    // An exact test is enough, because approach() lands exactly on 0.
    if (mood.percentage_remaining == 0) continue;
    // Level and queue move at the same rate, so a queued 0.5 takes 25 frames of step 1 and raises
    // the level by 0.5. Once the level is at its limit, the rest of the queue runs off without
    // effect.
    game.approach(mood.level, mood.percentage_remaining > 0 ? 1 : 0, flow);
    game.approach(mood.percentage_remaining, 0, flow);
  }
}

void drift_needs(Game& game) {
  Record& record = game.record;
  const bool drifting = record._can_play && record._tutorial_kitchen && child_exists(game);
  const double seconds = game.step() / Global::fs;
  double sum = 0;
  for (const NeedRule& rule : need_rules) {
    if (drifting && game.room() == rule.home) {
      change_need(game, rule.need, seconds / rule.seconds_to_fill);
    } else if (drifting && falls(game, rule.need)) {
      change_need(game, rule.need, -seconds / rule.seconds_to_empty);
    }
    // Summed even when nothing drifts, so the mean still follows refills.
    sum += record._mood[rule.need].level;
  }
  record._mood[need_overall].level = sum / need_rules.size();
}

}  // namespace pemma
