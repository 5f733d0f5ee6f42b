/*
 * Plants the fixed scenery and runs what moves by itself, the swaying trees and the drifting
 * clouds. Trees, bench and bin are ordinary objects sorted by depth. Clouds are hidden from that
 * pass, and draw_park_sky draws them itself, straight after the sky band.
 */
#include "outdoors/park/scenery.h"

#include <array>
#include <cmath>

#include "assets/outdoors/park.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "render/scenery.h"

namespace pemma {
namespace {

struct Planting {
  Picture picture;
  Point at;
  double depth;
};

constexpr std::array<Planting, 6> trees{{
    {s_park_tree1, {153, 1100}, park_layer::behind_booths},
    {s_park_tree6, {439, 1135}, park_layer::before_booths},
    {s_park_tree3, {2291, 747}, park_layer::behind_booths},
    {s_park_tree2, {2633, 905}, park_layer::behind_booths},
    {s_park_tree4, {2497, 1095}, park_layer::behind_booths},
    {s_park_tree5, {2499, 1309}, park_layer::before_booths},
}};

struct CloudStart {
  Picture picture;
  Point at;
  // A share of 1 moves at the full wind; at a wind of 4, a share of 0.25 gives 1 unit a step.
  double share_of_wind;
};

constexpr std::array<CloudStart, 6> clouds{{
    {s_park_cloud1, {183, 96}, 1},
    {s_park_cloud2, {808, 224}, 1},
    {s_park_cloud3, {1254, 117}, 0.3},
    {s_park_cloud4, {1705, 76}, 0.2},
    {s_park_cloud5, {2097, 200}, 0.4},
    {s_park_cloud6, {2510, 83}, 0.25},
}};

/// A tree that sways in the wind.
class o_park_tree_parent : public Object {
 public:
  o_park_tree_parent(Game& owner, const Planting& tree) : Object(owner, owner.at_factor(tree.at), tree.picture) {
    depth = tree.depth;
    // Some set out one way and some the other, so the trees do not all sway in step.
    sway_.rising = game.random.coin();
  }

  void update() override {
    sway_.update(game);
    angle = sway_.value;
  }

 private:
  Pulse sway_{.low = -sf, .high = 2 * sf, .rate = 0.02 * sf, .value = 0};
};

/// A cloud that drifts out at the left and in again at the right.
class o_park_cloud_parent : public Object {
 public:
  o_park_cloud_parent(Game& owner, const CloudStart& start, double wind)
      : Object(owner, owner.at_factor(start.at), start.picture), cloud_speed_(wind * start.share_of_wind) {
    visible = false;
  }

  void update() override {
    pos.x -= cloud_speed_ * game.step();
    // Wraps with the whole cloud out of view: its centre goes from half a width beyond the left
    // edge to half a width beyond the right.
    if (pos.x <= -width() / 2) pos.x = game.room_size.x + width() / 2;
  }

 private:
  double cloud_speed_;
};

}  // namespace

void create_park_scenery(Game& game) {
  for (const Planting& tree : trees) game.create<o_park_tree_parent>(tree);
  game.create<Object>(game.at_factor(42, 971), s_park_bench).depth = park_layer::booths;
  game.create<Object>(game.at_factor(2070, 1127), s_park_trashcan).depth = park_layer::before_booths;

  // One wind for the whole sky. The 1 keeps it from ever being still: with factor at 0.5, a draw
  // of 2 gives 2 and a draw of 6 gives 4.
  const double wind = std::round(game.random.whole(2, 6) * factor) + 1;
  for (const CloudStart& cloud : clouds) game.create<o_park_cloud_parent>(cloud, wind);
}

void draw_park_sky(Game& game, Canvas& canvas) {
  draw_sky_band(game, canvas, 290);
  for (const auto& cloud : game.each<o_park_cloud_parent>()) cloud.draw_self(canvas);
}

}  // namespace pemma
