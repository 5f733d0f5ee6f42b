#include "outdoors/map/traffic.h"

#include <array>

#include "assets/outdoors/map.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "outdoors/map/layers.h"
#include "outdoors/soft_sounds.h"

namespace pemma {
namespace {

constexpr double frames_between_birds = 300;
constexpr double frames_between_cars = 500;

struct Flight {
  std::array<Point, 4> path;  ///< in design units from the screen's corner, in both layouts
  double size;
};

constexpr std::array<Flight, 3> flights{{
    {{{{-80, 620}, {500, 430}, {1100, 520}, {2020, 250}}}, 1.5},
    {{{{-300, 300}, {600, 190}, {1300, 330}, {2020, 170}}}, 1.2},
    {{{{-600, 860}, {400, 700}, {1200, 640}, {2020, 430}}}, 1.2},
}};

constexpr std::array<Point, 7> p_worldmap_car{
    {{0, 0}, {70, -52}, {160, -82}, {270, -88}, {600, -100}, {1000, -100}, {1400, -92}}};

/// Something that crosses the map, stays away for a while and crosses it again.
class PasserBy : public Object {
 public:
  PasserBy(Game& owner, Picture shown, Path route, double frames_away)
      : Object(owner, {}, shown), route_(std::move(route)), frames_away_(frames_away) {
    if (!record._tutorial_living) alpha = faint_alpha;
  }

  void created() override { set_off(); }

  void update() override {
    path_speed = p_speed_;
    if (path_position > 0.9 && every(game, steps_, frames_away_)) set_off();
  }

 protected:
  /// Gets ready for a crossing, and gives its speed.
  virtual double prepare() = 0;

 private:
  void set_off() {
    p_speed_ = prepare();
    follow(route_, p_speed_);
  }

  Path route_;
  double frames_away_;
  double p_speed_ = 0;
  double steps_ = 0;
};

/// A bluebird.
class o_worldmap_bird : public PasserBy {
 public:
  o_worldmap_bird(Game& owner, const Flight& flight)
      : PasserBy(owner, s_worldmap_bird, Path::smooth(flight.path).placed(sf), frames_between_birds) {
    on_pause = OnPause::restore;
    depth = map_layer::birds;
    scale = Scale(flight.size).mirrored();
    animation_speed = 0.25;
  }

 private:
  double prepare() override { return 8 * factor; }
};

/// The car on the road below the town, in a new colour each time.
class o_worldmap_car : public PasserBy {
 public:
  explicit o_worldmap_car(Game& owner)
      : PasserBy(owner, s_worldmap_car, Path::smooth(p_worldmap_car).placed(sf, owner.at_factor(909, 1600)),
                 frames_between_cars) {
    depth = map_layer::car;
  }

 private:
  double prepare() override {
    frame = game.random.whole(0, frames() - 1);
    play_softly(game, sd_car, 0.25);
    return game.random.whole(6 * factor, 8 * factor);
  }
};

}  // namespace

void create_map_traffic(Game& game) {
  for (const Flight& flight : flights) game.create<o_worldmap_bird>(flight);
  game.create<o_worldmap_car>();
}

}  // namespace pemma
