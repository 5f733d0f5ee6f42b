/*
 * Sets up the clouds of the balloon game from one table. Each entry becomes an object that either
 * stands still, if its pace is 0, or is put on a closed, smoothed loop that begins at its own
 * place and restarts without end. All of them share one depth.
 */
#include "minigames/balloons/clouds.h"

#include <span>

#include "assets/minigames/balloons.h"
#include "core/object.h"

namespace pemma {
namespace {

using Loop = std::array<Point, 4>;
// Corners are offsets from the cloud's place, in the same units as Cloud::at; the constructor
// scales both by factor.
constexpr Loop p_balloons_cloud1{{{0, 0}, {70, -16}, {140, 0}, {70, 16}}};
constexpr Loop p_balloons_cloud2{{{0, 0}, {-60, 20}, {-130, 6}, {-70, -14}}};

struct Cloud {
  Picture picture;
  Point at;
  double pace = 0;
  const Loop* loop = nullptr;  ///< none: either loop, either way round
};

constexpr double bank_pace = 0.25 * sf;
constexpr double cloud_depth = 100;

/// Back to front.
constexpr std::array clouds{
    Cloud{s_balloons_cloud7, {503, 344}, 0.1, &p_balloons_cloud1},
    Cloud{s_balloons_cloud1, {250, 556}, bank_pace},
    Cloud{s_balloons_cloud8, {706, 594}, 0.12},
    Cloud{s_balloons_cloud2, {446, 1182}},
    Cloud{s_balloons_cloud3, {630, 1326}, bank_pace},
    Cloud{s_balloons_cloud4, {2387, 535}},
    Cloud{s_balloons_cloud9, {2231, 545}, 0.1, &p_balloons_cloud2},
    Cloud{s_balloons_cloud6, {2358, 1157}},
    Cloud{s_balloons_cloud5, {2165, 1338}, bank_pace},
};

/// A cloud that stands still or drifts round a small loop.
class o_balloons_cloud_parent : public Object {
 public:
  o_balloons_cloud_parent(Game& owner, const Cloud& cloud)
      : Object(owner, owner.at_factor(cloud.at), cloud.picture), pace_(cloud.pace * factor) {
    depth = cloud_depth;
    if (pace_ == 0) return;
    const Loop* loop = cloud.loop;
    // Only moving clouds without a loop of their own draw lots, for the loop and for the sign of
    // the pace. A negative pace runs the loop backwards, so pace_ must be settled before follow()
    // gets it.
    if (!loop) {
      loop = game.random.pick({&p_balloons_cloud1, &p_balloons_cloud2});
      pace_ *= game.random.pick({-1, 1});
    }
    follow(Path::smooth(*loop, Path::Ends::closed).placed(factor).starting_at(pos), pace_, PathEnd::restart);
  }

  void update() override {
    path_speed = pace_;
    // This one picture has a night version, as frame 1; testing it every frame lets it change
    // while the game is open.
    if (picture == s_balloons_cloud4) frame = record._day_time == day_phase_night ? 1 : 0;
  }

 private:
  double pace_;
};

}  // namespace

void create_balloon_clouds(Game& game) {
  for (const Cloud& cloud : clouds) game.create<o_balloons_cloud_parent>(cloud);
}

}  // namespace pemma
