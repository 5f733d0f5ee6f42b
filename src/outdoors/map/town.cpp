/*
 * Builds the six places of the map on top of Location, which handles the press, the preview and
 * the highlight. Location calls animate() at the start of its update and draw_parts() in both of
 * its drawing passes, so the motion is advanced in the first and only read in the second. The
 * tutorial flags in opens() decide whether a tap leads to a preview.
 */
#include <array>

#include "assets/outdoors/map.h"
#include "core/controls/timers.h"
#include "outdoors/map/location.h"
#include "outdoors/map/promotion.h"

namespace pemma {
namespace {

Look turned_by(Look look, double angle) {
  look.angle = angle;
  return look;
}

/// Her home, with a duck in its pool and a swing in its garden.
class o_worldmap_house : public Location {
 public:
  explicit o_worldmap_house(Game& owner)
      : Location(owner, {owner.at_factor(804, 0).x, 670 * sf}, s_worldmap_house,
                 {"Home", "Tried to enter 'House' location"}) {
    // Undoes the faint alpha set by Location, which takes a release only at an alpha of 1. Her
    // home can thus be tapped on the first visit.
    alpha = 1;
  }

 private:
  // Open until she has been home, then closed until the tutorial is finished.
  bool opens() const override { return game.tutorial_finished() || !record._tutorial_living; }

  void animate() override {
    duck_lift_.update(game);
    swing_angle_.update(game);
  }

  void draw_parts(Canvas& canvas, const Look& look) const override {
    const double lift = duck_lift_.value;
    // The duck moves up and to the right by the same amount and tilts as it goes, all from one
    // pulse.
    canvas.draw(s_worldmap_pool_duck, at_factor(1074, 1092) + Point{lift, -lift}, turned_by(look, -0.8 * lift));
    canvas.draw(s_worldmap_swing, pos + Point{76, 96} * sf, turned_by(look, swing_angle_.value));
    // The same angle with its sign turned, so the two swings move against each other.
    canvas.draw(s_worldmap_swing, pos + Point{52, 125} * sf, turned_by(look, -swing_angle_.value));
    canvas.draw(s_worldmap_swing_base, pos + Point{32, 186} * sf, look);
    canvas.draw(s_worldmap_house_bushes, pos + Point{61, 253} * sf, look);
  }

  Pulse duck_lift_{.low = -0.5 * factor, .high = factor, .rate = 0.05 * sf, .value = 0};
  Pulse swing_angle_{.low = -6 * sf, .high = 6 * sf, .rate = 0.1 * sf, .value = 0};
};

/// The park, with three balloons that tug at their strings.
class o_worldmap_park : public Location {
 public:
  explicit o_worldmap_park(Game& owner)
      : Location(owner, owner.at_factor(1877, 1108), s_worldmap_park, {"Park", "Tried to enter 'Park' location"},
                 TapGate::edge_buttons) {
    // Made here because the base has set pos by now; the caption's motion starts from the park's
    // height.
    game.create<o_worldmap_promotion>(pos.y);
  }

 private:
  struct Balloon {
    Picture picture;
    Point spot;
    Pulse lift;
  };

  static constexpr Pulse bobbing(double height, double rate) {
    return {.low = -2 * sf, .high = height * sf, .rate = rate * factor, .value = 0};
  }

  bool opens() const override { return record._tutorial_shop_tab; }

  void animate() override {
    for (Balloon& balloon : balloons_) balloon.lift.update(game);
  }

  void draw_parts(Canvas& canvas, const Look& look) const override {
    for (const Balloon& balloon : balloons_)
      canvas.draw(balloon.picture, game.at_factor(balloon.spot) - Point{0, balloon.lift.value}, look);
  }

  std::array<Balloon, 3> balloons_{{
      {s_worldmap_orange, {1541, 1024}, bobbing(11, 0.07)},
      {s_worldmap_green, {1509, 1057}, bobbing(15, 0.15)},
      {s_worldmap_blue, {1554, 1074}, bobbing(20, 0.3)},
  }};
};

/// The shop, with a traffic light at its corner.
class o_worldmap_shop : public Location {
 public:
  explicit o_worldmap_shop(Game& owner)
      : Location(owner, owner.at_factor(1972, 582), s_worldmap_shop, {"Shop", "Tried to enter 'Shop' location"},
                 TapGate::edge_buttons) {}

 private:
  /// From the bottom up, which is the order in which they light.
  static constexpr std::array<Point, 3> lamps{{{1708, 626}, {1706, 605}, {1703, 585}}};
  // By index as in lamps: the bottom one stays for 180 frames, the middle for 80 and the top for
  // 340, a round of 600.
  static constexpr std::array<double, 3> frames_lit{180, 80, 340};

  bool opens() const override {
    // Open for the first shopping trip once she has been dressed, then closed until the tutorial
    // is finished.
    return game.tutorial_finished() || (record._tutorial_initial_dress && !record._tutorial_initial_shop);
  }

  void animate() override {
    constexpr double frames_before_fading = 3;
    if (every(game, steps_, frames_lit.at(traffic_))) {
      traffic_ = (traffic_ + 1) % lamps.size();
      // Full shade on the new lamp and none on the previous one, so nothing jumps at the change.
      // After three frames the shades swap over in about 20 steps.
      alpha_lights_ = 1;
    } else if (steps_ > frames_before_fading) {
      approach(alpha_lights_, 0, 0.05);
    }
  }

  // The picture has all three lit, and a shade puts a lamp out.
  void draw_parts(Canvas& canvas, const Look& look) const override {
    // With alpha_lights_ at 0.25, the new lamp is a quarter shaded, the next fully and the
    // previous one three quarters.
    const std::array shades{alpha_lights_, 1.0, 1 - alpha_lights_};  // the lit lamp, the next and the last
    for (std::size_t i = 0; i < lamps.size(); ++i)
      canvas.draw(s_worldmap_traffic_light, game.at_factor(lamps.at((traffic_ + i) % lamps.size())),
                  {.alpha = shades.at(i) * alpha, .blend = look.blend});
  }

  std::size_t traffic_ = 0;
  double steps_ = 0;
  double alpha_lights_ = 0;
};

/// The cinema, with bulbs that chase round its marquee.
class o_worldmap_cinema : public Location {
 public:
  explicit o_worldmap_cinema(Game& owner)
      : Location(owner, owner.at_factor(1095, 503), s_worldmap_cinema, {"Cinema", "Tried to enter 'Cinema' location"}) {
  }

 private:
  // At a step of 1, a frame of the bulbs lasts ten updates.
  void animate() override { lights_index_ += 0.1 * game.step(); }

  void draw_parts(Canvas& canvas, const Look& look) const override {
    canvas.draw(s_worldmap_cinema_flash, at_factor(1054, 480),
                {.frame = lights_index_, .alpha = alpha, .blend = look.blend});
  }

  double lights_index_ = 0;
};

// Has no moving parts and keeps the base rule, so it opens only after the tutorial.
class o_worldmap_dentist : public Location {
 public:
  explicit o_worldmap_dentist(Game& owner)
      : Location(owner, owner.at_factor(569, 491), s_worldmap_dentist,
                 {"Dentist", "Tried to enter 'Dentist' location"}) {}
};

}  // namespace

o_worldmap_farm::o_worldmap_farm(Game& owner)
    : Location(owner, owner.at_factor(1767, 296), s_worldmap_farm, {"Farm", "Tried to enter 'Farm' location"}) {
  // Keeps it out of the ordinary drawing, since draw_horizon() calls its draw() before the
  // backdrop goes over it.
  visible = false;
}

void create_locations(Game& game) {
  game.create<o_worldmap_house>();
  game.create<o_worldmap_park>();
  game.create<o_worldmap_shop>();
  game.create<o_worldmap_cinema>();
  game.create<o_worldmap_dentist>();
  game.create<o_worldmap_farm>();
}

}  // namespace pemma
