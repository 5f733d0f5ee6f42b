/*
 * Sends up a wave of eight butterflies, each on its own flight and in its own colour.
 * sc_create_butterflies pairs the fixed flights with species drawn at random from a shrinking
 * list. After that each butterfly looks after itself: it follows its path, sheds sparks and
 * destroys itself at the end.
 */
#include "outdoors/pool/butterflies.h"

#include <array>
#include <vector>

#include "assets/outdoors/pool.h"
#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {
namespace {

struct Species {
  Picture picture;
  Colour sparks;
};

constexpr std::array<Species, 8> all_species{{
    {s_butterfly1, {0, 106, 255}},
    {s_butterfly2, {167, 0, 255}},
    {s_butterfly3, {255, 0, 222}},
    {s_butterfly4, {255, 0, 95}},
    {s_butterfly5, {255, 173, 0}},
    {s_butterfly6, {65, 255, 0}},
    {s_butterfly7, {0, 255, 233}},
    {s_butterfly8, {0, 167, 255}},
}};

/// From below the screen to beyond its top or its right edge, in design units.
struct Flight {
  Point start;
  // Offsets from start: the first flight ends at 480 + 1100 and 1108 - 1400, which is 1580, -292,
  // above the top.
  std::vector<Point> path;
};

std::array<Flight, all_species.size()> flights() {
  return {{
      {{480, 1108}, {{0, 0}, {120, -300}, {520, -460}, {700, -820}, {1100, -1400}}},
      {{580, 1119}, {{0, 0}, {300, -200}, {600, -520}, {1000, -540}, {1560, -900}}},
      {{336, 1115}, {{0, 0}, {-40, -360}, {300, -600}, {260, -900}, {600, -1400}}},
      {{410, 1144}, {{0, 0}, {400, -300}, {800, -320}, {1100, -700}, {1700, -760}}},
      {{525, 1174}, {{0, 0}, {200, -420}, {600, -600}, {480, -800}, {300, -660}, {900, -1400}}},
      {{316, 1172}, {{0, 0}, {300, -260}, {420, -680}, {900, -860}, {1400, -1400}}},
      {{393, 1205}, {{0, 0}, {500, -240}, {900, -560}, {1200, -520}, {1720, -1100}}},
      {{475, 1242}, {{0, 0}, {60, -480}, {460, -700}, {900, -760}, {1000, -1400}}},
  }};
}

/// A butterfly that flutters across the garden, over everything in it, and trails sparks.
class o_pool_butterfly : public Object {
 public:
  o_pool_butterfly(Game& owner, const Flight& flight, const Species& species)
      : Object(owner, {}, species.picture), effect_color_(species.sparks) {
    follow(Path::smooth(flight.path).placed(sf, game.at_design(flight.start)), flying_speed);
  }

  void update() override {
    animation_speed = 0.2;
    path_speed = flying_speed;
    angle = direction - 45;
    // Quality is tested first, so at any setting but high the count towards the next spark does
    // not run at all.
    if (record._quality != quality_high || !every(game, steps_, 5)) return;
    const Point off_centre{game.random.real(-0.5, 0.5) * width(), game.random.real(-0.5, 0.5) * height()};
    game.effects.show(Effect::spark, pos + off_centre, EffectSize::small, effect_color_);
  }

  void path_ended() override { destroy(); }
  // Empty so that it is not drawn twice: draw_gui draws it, over the garden.
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override { draw_self(canvas); }

 private:
  static constexpr double flying_speed = 8 * sf;

  Colour effect_color_;
  double steps_ = 0;
};

/// Takes its colour from those that the wave has not used yet.
void sc_spawn_butterfly(Game& game, const Flight& flight, std::vector<Species>& left) {
  // left must not be empty here. There are as many flights as species, so the last flight takes
  // the last colour.
  const auto drawn = left.begin() + game.random.whole(0, static_cast<double>(left.size()) - 1);
  // Has to come before the erase, after which drawn no longer refers to this species.
  game.create<o_pool_butterfly>(flight, *drawn);
  left.erase(drawn);
}

}  // namespace

void sc_create_butterflies(Game& game) {
  // A fresh copy for each wave, so the full set of colours is there again next time.
  std::vector<Species> left(all_species.begin(), all_species.end());
  for (const Flight& flight : flights()) sc_spawn_butterfly(game, flight, left);
}

}  // namespace pemma
