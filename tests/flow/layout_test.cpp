#include <fmt/format.h>
#include <map>
#include <string>
#include <utility>

#include "core/object.h"
#include "drive/screen.h"
#include "engine/graphics/transform.h"
#include "support/player.h"

namespace pemma {
namespace {

/// What furnished.inc leaves in the shop and brings more props out: appliances, toys, food and clothes.
constexpr std::pair<const char*, int> also_bought[]{
    {"home", 3}, {"home", 5}, {"home", 6}, {"home", 7},         {"pet", 6},          {"toys", 0},    {"toys", 5},
    {"food", 1}, {"food", 4}, {"food", 7}, {"refreshments", 0}, {"refreshments", 4}, {"clothes", 1}, {"clothes", 13}};

/// A house in which everything is bought.
std::string furnished_house() {
  std::string seeds = "include furnished.inc\nset stats_pemma level 3\nset currency stars 900\n";
  for (const auto& [shop, item] : also_bought)
    seeds += fmt::format("set stats status_{0}{1} 1\nset shop_{0} inventory{1} 1\n", shop, item);
  return seeds;
}

/// How much of a box lies within another.
double share_within(const Box& box, const Box& within) {
  const Box seen = engine::overlap(box, within);
  return engine::is_empty(seen) ? 0 : seen.width() * seen.height() / (box.width() * box.height());
}

// What a child can tap or drag must be seen, and reached, in both layouts: at least most of its hit box lies on the
// screen. The narrow layout sees the middle of the same rooms, so this is mostly its test.
TEST(Layouts, WhatIsTappedLiesOnTheScreenInEveryRoom) {
  constexpr double least_seen = 0.75;
  // What may stand further out, and how little of it must be seen.
  const std::map<std::string, double> at_the_edge{
      {"o_cat", 0},                 // she walks in and out of the room by herself
      {"o_bathroom_bathtub", 0.5},  // it stands at the wall's end under the shower, the mop beside it; its basin and
                                    // taps are seen
  };
  for (const int width : {1920, 1440}) {
    Player player(furnished_house(), {.display = {width, 1080}});
    Game& game = player.game();
    for (int number = static_cast<int>(Room::logo); number < room_count; ++number) {
      if (is_one_of(Room{number}, {Room::loading, Room::spare, Room::toys})) continue;
      player.go_to(Room{number});
      player.wait(120);
      const Box screen = game.room_box();
      for (const Object& thing : game.each<Object>()) {
        const Box box = thing.box();
        const std::string name = drive::class_name(thing);
        if (!thing.takes_taps || !thing.visible || thing.alpha == 0 || engine::is_empty(box)) continue;
        const Box shown = Box::between(drive::on_screen(game, thing, box.top_left()),
                                       drive::on_screen(game, thing, {box.right, box.bottom}));
        const auto edge = at_the_edge.find(name);
        EXPECT_GE(share_within(shown, screen), edge == at_the_edge.end() ? least_seen : edge->second)
            << name << " in room " << game.room_number() << ", " << width << " wide, at " << shown.left << " "
            << shown.top << " " << shown.right << " " << shown.bottom;
      }
    }
  }
}

}  // namespace
}  // namespace pemma
