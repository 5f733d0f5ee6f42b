/*
 * Turns what activities earn into hearts, and experience into levels. `pay_activity_experience`
 * drops the earnings as a heart where the room has a spot. `update_experience`, meant to run every
 * frame, lets the displayed bar follow `_experience` and raises the level by the bar, not by the
 * number behind it, so the player sees it fill first.
 */
#include "progression/experience.h"

#include <algorithm>

#include "characters/characters.h"
#include "core/controls/tap_gate.h"
#include "core/game.h"
#include "core/pause.h"
#include "progression/progression.h"
#include "progression/rewards.h"

namespace pemma {
namespace {

constexpr std::array<RewardSpot, 6> reward_spots{{
    {Room::pool, {555, 723}, -5, character_none},
    {Room::park, {922, 982}, -10, character_pemma},
    {Room::bathroom, {1022, 985}, -10, character_pemma},
    {Room::bedroom, {1000, 982}, -10, character_cat},
    {Room::kitchen, {661, 697}, -10, character_pemma},
    {Room::living, {702, 1002}, -15, character_cat},
}};

/// The first levels come quickly.
constexpr double beginner_bonus(int level) {
  if (level == 1) return 2;
  if (level == 2) return 3;
  return level <= 5 ? 2.5 : 1;
}

// `exp_previous` is where the bar last caught up, which keeps the step even: from 0.2 to 0.5 it
// moves 0.02 a frame for 15 frames. A bar above the experience starts again from zero.
void ease_bar(Game& game) {
  constexpr double frames_to_catch_up = 15;
  Record& record = game.record;
  if (record.experience_bar > record._experience) {
    record.experience_bar = record.exp_previous = 0;
  } else if (game.approach(record.experience_bar, record._experience,
                           (record._experience - record.exp_previous) / frames_to_catch_up)) {
    record.exp_previous = record._experience;
  }
}

// Level n costs n experience and the surplus is kept: 3.2 at level 3 becomes 0.2 at level 4. The
// cost has to be taken off before the level is raised.
void level_up(Game& game) {
  Record& record = game.record;
  record._experience = std::max(0.0, record._experience - record._pemma_level);
  record.exp_previous = record.experience_bar = std::max(0.0, record.experience_bar - record._pemma_level);
  ++record._pemma_level;
  sc_pause_game(game);
  open_level_up_panel(game);
}

}  // namespace

const RewardSpot* reward_spot(Room room) {
  const auto* spot = std::ranges::find(reward_spots, room, &RewardSpot::room);
  return spot == reward_spots.end() ? nullptr : spot;
}

void pay_activity_experience(Game& game) {
  Record& record = game.record;
  if (record.activity_exp <= 0) return;
  // The cap is 0.2 at level 1 and 0.29 at level 10, before the beginner's bonus. It also applies
  // in a room without a spot, where the earnings stay for a later room.
  record.activity_exp = std::min(record.activity_exp, 0.19 + 0.01 * record._pemma_level);

  const RewardSpot* spot = reward_spot(game.room());
  if (!spot) return;
  sc_spawn_heart(game, {.at = game.at_design(spot->at),
                        .value = record.activity_exp * beginner_bonus(record._pemma_level),
                        .depth = spot->depth,
                        .character = spot->character});
  record.activity_exp = 0;
  sc_pemma_activity_happy_expression(game);
}

void update_experience(Game& game) {
  Record& record = game.record;
  const bool at_home = is_house(game.room()) || game.room() == Room::park;
  // While `levelup` is set no further level is granted, even if the surplus fills the bar again.
  if (record.levelup && at_home && !blocked(game, TapGate::any_dialog)) record.levelup = false;

  ease_bar(game);
  const bool bar_full = at_least(record.experience_bar, record._pemma_level);
  const bool stage_is_free = !blocked(game, TapGate::curtain | TapGate::narrator) && game.room() != Room::loading;
  if (bar_full && !record.levelup && stage_is_free) level_up(game);
}

}  // namespace pemma
