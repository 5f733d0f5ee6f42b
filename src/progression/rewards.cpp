/*
 * Drops coins and hearts and keeps each in a slot of the record, so that a later visit to the room
 * can bring back what was not collected. A drop creates its prop first, then claims a free slot
 * and gives the prop that slot's index. Restoring walks the same slots, creates the props again
 * and hands back the stored index without claiming a second slot.
 */
#include "progression/rewards.h"

#include <algorithm>

#include "assets/progression.h"
#include "core/save.h"
#include "progression/reward_props.h"

namespace pemma {
namespace {

/// What the save file holds as a coin's value, whatever a coin pays.
constexpr double saved_coin_value = 5;

RewardProp& create_heart(Game& game, const HeartDrop& drop) {
  auto& heart = game.create<o_level_heart>(drop.at, drop.drop_y.value_or(drop.at.y), drop.value);
  heart.depth = drop.depth;
  heart.character = drop.character;
  // The new heart is already counted, so above 1 means that another is in the room; it then moves
  // aside by its own width.
  if (game.count<o_level_heart>() > 1) heart.pos.x += heart.width();
  return heart;
}

RewardProp& create_coin(Game& game, Point at, Character character) {
  auto& coin = game.create<o_star_reward>(at);
  coin.character = character;
  return coin;
}

/// With every slot taken the prop still pays, but does not come back.
void sc_reward_prop_save_position(Game& game, RewardProp& prop, Record::Kind kind, Point rest, double value) {
  auto& slots = game.record._reward_prop;
  // A free slot has -1 in `used`, a taken one 1. If the first free one is the fourth, the prop
  // gets id 3, and the slot stores that id for the restored prop.
  auto* free = std::ranges::find(slots, -1, &Record::Slot::used);
  if (free != slots.end()) {
    prop.prop_id = static_cast<int>(free - slots.begin());
    *free = {1, kind, game.room_number(), rest.x, rest.y, value, prop.character, prop.prop_id, prop.depth};
  }
  sc_force_save(game);
}

}  // namespace

void sc_spawn_heart(Game& game, const HeartDrop& drop) {
  // Saves the x of the drop, not the heart's own, which may have been moved aside; restoring works
  // that move out again.
  sc_reward_prop_save_position(game, create_heart(game, drop), Record::reward_heart,
                               {drop.at.x, drop.drop_y.value_or(drop.at.y)}, drop.value);
}

void sc_spawn_star(Game& game, Point at, Character character) {
  // The coin rests a quarter of the star picture's height below the given point: 20 lower for a
  // box 80 high.
  drop_coin_at(game, at + Point{0, game.library.box(s_gui_star).height() / 4}, character);
}

void drop_coin_at(Game& game, Point rest, Character character) {
  sc_reward_prop_save_position(game, create_coin(game, rest, character), Record::reward_star, rest, saved_coin_value);
}

void sc_reward_prop_check_spawn(Game& game) {
  // A bounce needs room above it, which a damaged file may not leave.
  constexpr double highest_rest = 300 * factor;
  for (const Record::Slot& slot : game.record._reward_prop) {
    if (slot.used != 1 || slot.room != game.room_number()) continue;
    // Y grows downwards, so the larger value is the lower place: a saved y of 100 * factor becomes
    // 300 * factor, and a coin can still rise its 150 * factor.
    const Point at{slot.x, std::max(slot.y, highest_rest)};
    if (slot.kind == Record::reward_star) create_coin(game, at, slot.character).prop_id = slot.cell;
    if (slot.kind == Record::reward_heart)
      create_heart(game, {at, std::max(slot.value, 0.0), at.y, slot.depth, slot.character}).prop_id = slot.cell;
  }
}

void settle_flying_rewards(Game& game) {
  // Props that nobody has tapped are left alone, and so keep their slots.
  for (RewardProp& prop : game.each<RewardProp>())
    if (prop.acquired()) prop.redeem();
}

bool sc_is_touching_prop(const Game& game) {
  for (const RewardProp& prop : game.each<RewardProp>())
    if (prop.is_near(game.input.pointer)) return true;
  return false;
}

}  // namespace pemma
