#include "outdoors/pool/water.h"

#include <algorithm>
#include <array>

#include "assets/outdoors/pool.h"
#include "outdoors/pool/layers.h"

namespace pemma {
namespace {

// clang-format off
constexpr std::array<Point, 24> rim{{
    {931, 1129}, {796, 1164}, {688, 1217}, {707, 1330}, {848, 1397}, {1004, 1427}, {1152, 1440}, {1293, 1438},
    {1431, 1427}, {1560, 1412}, {1697, 1383}, {1832, 1347}, {1954, 1293}, {2061, 1237}, {2083, 1150}, {1974, 1132},
    {1844, 1127}, {1722, 1127}, {1602, 1127}, {1482, 1127}, {1379, 1127}, {1257, 1127}, {1149, 1127}, {1036, 1127},
}};
// clang-format on

/// The water in bands, from the far side to the near.
constexpr std::array<Box, 8> bands{{
    {790, 740, 1200, 786},
    {747, 760, 1370, 810},
    {711, 810, 1405, 840},
    {655, 840, 1383, 880},
    {558, 880, 1248, 925},
    {585, 925, 1125, 960},
    {641, 960, 1086, 977},
    {720, 977, 985, 990},
}};

/// A disturbance of the water that plays once.
class WaterEffect : public Object {
 public:
  WaterEffect(Game& owner, Point at, Picture shown, double layer) : Object(owner, at, shown) { depth = layer; }

  void update() override {
    animation_speed = 1.0 / 3;
    if (at_last_frame()) destroy();
  }
};

/// The ring that spreads from a finger.
struct o_pool_tap : WaterEffect {
  o_pool_tap(Game& owner, Point at) : WaterEffect(owner, at, s_pool_tap_effect, pool_layer::ripples) {}
};

/// The spray where she lands.
struct o_pool_splash : WaterEffect {
  o_pool_splash(Game& owner, Point at) : WaterEffect(owner, at, s_pool_splash, pool_layer::splash) {}
};

}  // namespace

o_pool_mask::o_pool_mask(Game& owner, Point at) : Object(owner, at, s_pool_mask) { visible = false; }

void create_rim(Game& game) {
  for (const Point spot : rim) game.create<o_pool_mask>(game.at_factor(spot));
}

bool is_on_water(const Game& game, Point point) {
  return std::ranges::any_of(bands, [&](const Box& band) { return game.at_design(band).contains(point); });
}

void make_ripple(Game& game, Point at) { game.create<o_pool_tap>(at); }
void make_splash(Game& game, Point at) { game.create<o_pool_splash>(at); }

}  // namespace pemma
