/*
 * Rings the map with clouds that circle their own spots until tapped. A tap sets shrink_, which
 * hands update() over to vanish() until the cloud has faded out and stayed away; then the flag
 * drops and the cloud fades in again. Taps count only at an alpha of exactly 1, so a cloud cannot
 * be blown away twice in one round.
 */
#include "outdoors/map/clouds.h"

#include <array>

#include "assets/outdoors/map.h"
#include "core/controls/taps.h"
#include "core/controls/timers.h"
#include "flow/sound.h"
#include "outdoors/map/layers.h"
#include "outdoors/map/location.h"
#include "services/analytics.h"

namespace pemma {
namespace {

struct CloudSpot {
  Picture picture;
  Point at;
  double facing = 1;
};

constexpr std::array<CloudSpot, 15> spots{{
    {s_worldmap_cloud7, {465, 43}},
    {s_worldmap_cloud6, {852, 127}},
    {s_worldmap_cloud9, {194, 235}},
    {s_worldmap_cloud8, {2, 510}},
    {s_worldmap_cloud10, {0, 831}},
    {s_worldmap_cloud11, {7, 1060}},
    {s_worldmap_cloud9, {122, 1364}},
    {s_worldmap_cloud3, {1365, 65}},
    {s_worldmap_cloud5, {1880, 80}},
    {s_worldmap_cloud4, {2464, 116}, -1},
    {s_worldmap_cloud11, {2556, 375}, -1},
    {s_worldmap_cloud6, {2517, 546}, -1},
    {s_worldmap_cloud6, {2579, 686}, -1},
    {s_worldmap_cloud8, {2721, 956}, -1},
    {s_worldmap_cloud8, {2682, 1349}, -1},
}};

// Offsets from the cloud's spot, in the older design units that at_factor() takes.
constexpr std::array<Point, 4> p_worldmap_clouds1{{{0, 0}, {50, -12}, {90, 0}, {50, 12}}};

/// A cloud that drifts round its spot. A tap blows it away, and a little later it is back.
class o_worldmap_clouds_parent : public Object {
 public:
  o_worldmap_clouds_parent(Game& owner, const CloudSpot& spot)
      : Object(owner, owner.at_factor(spot.at), spot.picture),
        initial_scale_(spot.facing, 1),
        p_speed_(game.random.pick({-0.25, 0.25}) * factor) {
    depth = map_layer::clouds;
    scale = initial_scale_;
    follow(Path::smooth(p_worldmap_clouds1, Path::Ends::closed).placed(factor).starting_at(pos), p_speed_,
           PathEnd::restart);
  }

  void update() override {
    path_speed = p_speed_;
    if (alpha == 1 && !shrink_ && tapped()) {
      shrink_ = true;
      sc_flurry(game, "Clicked on Worldmap clouds");
      poof();
    }
    if (shrink_) {
      vanish();
    } else {
      approach(alpha, 1, fade_rate);
    }
  }

 private:
  static constexpr double fade_rate = 0.025;
  static constexpr double frames_away = 180;

  // A place under the pointer keeps the tap for itself, so a cloud drifting over it stays.
  bool tapped() const {
    return Usc_clicked(game) && is_near(game.input.pointer) && !sc_is_touching_location(game) &&
           !blocked(game, TapGate::room | TapGate::hud | TapGate::edge_buttons);
  }

  // At 0.025 a step, alpha needs about 40 steps to reach 0. Only then does the || let the count of
  // 180 frames run, so the absence begins after the fade. The scale returns in one go, mirrored or
  // not as before, while alpha is still 0, and update() then fades the cloud in.
  void vanish() {
    approach(scale.x, 0, fade_rate * sf);
    approach(scale.y, 0, fade_rate * sf);
    if (!approach(alpha, 0, fade_rate) || !every(game, steps_, frames_away)) return;
    scale = initial_scale_;
    shrink_ = false;
    poof();
  }

  void poof() { sc_play_sound(game, game.random.pick({sd_gui_woosh, sd_cloud_poof1, sd_cloud_poof2})); }

  Scale initial_scale_;
  double p_speed_;
  bool shrink_ = false;
  double steps_ = 0;
};

}  // namespace

void create_map_clouds(Game& game) {
  for (const CloudSpot& spot : spots) game.create<o_worldmap_clouds_parent>(spot);
}

}  // namespace pemma
