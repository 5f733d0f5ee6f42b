/*
 * Keeps the bathroom's puddles in step with the record, from the bath that causes them to the mop
 * that dries them. Two tables must agree: _water holds a row per puddle, and _water_pos marks the
 * floor spots that are taken.
 */
#include "rooms/bathroom/room/puddles.h"

#include <algorithm>
#include <cmath>

#include "assets/rooms/bathroom/room.h"
#include "assets/sounds.h"
#include "characters/requests.h"
#include "core/needs.h"
#include "core/save.h"
#include "flow/sound.h"
#include "progression/rewards.h"

namespace pemma {
namespace {

// Saved puddles refer to these by index, so reordering them would free the wrong spot when a
// puddle dries.
constexpr auto floor_spots =
    std::to_array<Point>({{431, 1022}, {477, 915}, {725, 1019}, {747, 933}, {694, 850}, {711, 766}});
constexpr int spot_count = floor_spots.size();

bool is_empty(const Record::Puddle& cell) { return cell.x == -1; }

// Without a free row or a free spot it returns before clearing must_spawn_water, so the puddle
// remains due for a later visit.
void add_puddle(Game& game) {
  Record& record = game.record;
  std::vector<int> free_spots;
  for (int spot = 0; spot < spot_count; ++spot)
    if (record._water_pos[spot] != 1) free_spots.push_back(spot);
  const auto cell = std::ranges::find_if(record._water, is_empty);
  if (cell == record._water.end() || free_spots.empty()) return;

  const int spot = game.random.pick(free_spots);
  const Point at = game.at_design(floor_spots[spot]);
  *cell = {.x = at.x, .y = at.y, .spot = spot, .scale = game.random.pick({-1.0, 1.0})};
  record._water_pos[spot] = 1;
  record.must_spawn_water = false;
  save_now(game, *cell, record._water_pos[spot]);
}

}  // namespace

// Puddles lower on the screen are nearer, and so larger: with a factor of 1, y = 1022 gives about
// 1.06 and y = 766 about 0.88. The saved scale contributes only its sign, which mirrors the
// picture.
o_bathroom_water::o_bathroom_water(Game& owner, int cell) : Object(owner, {}, s_bathroom_water), cell_(cell) {
  const Record::Puddle& saved = record._water[cell];
  pos = {saved.x, saved.y};
  const double size = pos.y / (1445 * factor) + 0.35 * factor;
  scale = {std::copysign(size, saved.scale), size};
  depth = 10;
}

void o_bathroom_water::wipe() {
  constexpr double smallest = 0.1;
  if (approach(scale.y, smallest, 0.02 * factor)) dry();
  scale.x = std::copysign(scale.y, scale.x);
}

// The spot has to be freed before the row is reset, since the row holds its index. An index
// outside the table is skipped.
void o_bathroom_water::dry() {
  Record::Puddle& saved = record._water[cell_];
  if (saved.spot >= 0 && saved.spot < spot_count) record._water_pos[saved.spot] = -1;
  saved = {};
  save_now(game, saved, record._water_pos);
  mark_done(game, record._tutorial_bath_water);

  sc_set_request_reward(game, request_mop);
  sc_set_refresh_stats(game, Item::cleaning_mop);
  sc_play_sound(game, sd_pop);
  drop_coin_at(game, pos, character_cat);
  destroy();
}

// The new puddle is added first, so that the loop creates it along with the old ones.
void sc_spawn_bathroom_water(Game& game) {
  if (game.record.must_spawn_water) add_puddle(game);
  for (int cell = 0; cell < std::ssize(game.record._water); ++cell)
    if (!is_empty(game.record._water[cell])) game.create<o_bathroom_water>(cell);
}

}  // namespace pemma
