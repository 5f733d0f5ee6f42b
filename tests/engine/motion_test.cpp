/*
 * Checks animation, hit boxes, movement, path planning and particles, and beside them random
 * draws, number texts and clocks. Where an engine is needed, a test builds a Stage, lets it own
 * the puppet or walker, advances time with stage.run(frames, step) and then reads the state.
 * Distances come from speed times step, and y grows downwards. The other tests call their subject
 * directly.
 */
#include <gmock/gmock.h>

#include <array>
#include <ranges>
#include <set>

#include "engine/stage.h"

namespace engine {
namespace {

constexpr Picture strip{asset_id("strip")};

Manifest eight_frames() {
  return {.pictures = {
              {.name = "strip", .box = {-10, -20, 50, 0}, .hit = {0, -10, 40, 0}, .images = std::vector<Image>(8)}}};
}

MATCHER_P(IsAt, point, "") { return distance(arg, point) < 1e-6; }

// Speed 1 at step 4 would go 0, 4, 8 and skip the last image, so the figure has to stop on it
// before it wraps. Backwards, it has to get below 1 before it comes round to the last image.
TEST(Animation, ShowsBothEndsInEveryCycleAtAnyTimeStep) {
  for (const double step : {1.0, 2.5, 4.0}) {
    for (const double speed : {1 / 3.0, 0.7, 1.0, -1 / 3.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", speed " << speed);
      Stage stage(eight_frames());
      auto& figure = stage.make<Puppet>(stage, Point{}, strip);
      figure.animation_speed = speed;
      int wraps = 0;
      for (int i = 0; i < 100; ++i) {
        const double before = figure.frame;
        stage.run(1, step);
        ASSERT_TRUE(figure.frame >= 0 && figure.frame < 8);
        if ((figure.frame - before) * speed >= 0) continue;
        ++wraps;
        EXPECT_TRUE(speed > 0 ? before >= 7 : before < 1 && figure.at_last_frame());
      }
      // The slowest case moves 100 / 3 = 33.3 images, which is four whole turns of eight.
      EXPECT_GE(wraps, 4);
    }
  }
}

// Ten additions of 0.1 make 0.9999999999999999 in doubles, so this exact comparison passes only if
// the engine makes up for the rounding.
TEST(Animation, TenStepsOfATenthArriveInTenFrames) {
  Stage stage(eight_frames());
  auto& figure = stage.make<Puppet>(stage, Point{}, strip);
  figure.animation_speed = 0.1;
  stage.run(10);
  EXPECT_EQ(figure.frame, 1);
}

TEST(HitBox, FollowsScaleMirrorAndTurn) {
  Stage stage(eight_frames());
  auto& thing = stage.make<Puppet>(stage, Point{100, 100}, strip);
  // Scale and mirror come before the turn, and a turn of 90 takes right to up. In the last case
  // the hit box is first mirrored to x -40..0, and the turn then sends that side down, to y
  // 100..140.
  for (const auto& [scale, angle, box] : {std::tuple{Scale(2), 0, Box{100, 80, 180, 100}},
                                          {Scale(-1, 1), 0, Box{60, 90, 100, 100}},
                                          {Scale(1), 90, Box{90, 60, 100, 100}},
                                          {Scale(-1, 1), 90, Box{90, 100, 100, 140}}}) {
    thing.scale = scale;
    thing.angle = angle;
    EXPECT_EQ(thing.box(), box) << angle;
  }
  EXPECT_EQ(distance(Point{103, 144}, thing.box()), 5);
  EXPECT_EQ(distance(Point{95, 120}, thing.box()), 0);
}

// Speed 11 at step 4 covers 44 of the 50 to the target, 0.88 of (30, -40). The 6 left are less
// than one move, so the next frame lands on the point and the one after stays there.
TEST(Motion, HeadingForAPointNeverOvershoots) {
  Stage stage;
  auto& coin = stage.make<Puppet>(stage);
  coin.on_update = [&] { coin.move_towards({30, -40}, 11); };
  stage.run(1, 4);
  EXPECT_THAT(coin.pos, IsAt(Point{26.4, -35.2}));
  stage.run(2, 4);
  EXPECT_THAT(coin.pos, IsAt(Point{30, -40}));
}

TEST(Paths, AreFollowedByLengthToTheirVeryEnd) {
  struct Walker : Instance {
    using Instance::Instance;
    void path_ended() override { ++ends; }
    int ends = 0;
  };
  const Path corner = Path::straight(std::array{Point{0, 0}, Point{30, 0}, Point{30, 70}});
  Stage stage;
  auto& walker = stage.make<Walker>(stage);

  // The path is shifted to begin at (5, 5). Five frames cover 50: the 30 across and 20 of the way
  // down, where 270 is the direction.
  walker.follow(corner.starting_at({5, 5}), 10);
  stage.run(5);
  EXPECT_THAT(walker.pos, IsAt(Point{35, 25}));
  EXPECT_NEAR(walker.direction, 270, 1e-6);
  stage.run(5);
  EXPECT_EQ(walker.path_position, 1);
  EXPECT_FALSE(walker.on_path());

  // A negative speed walks from the end to the start. The path is 100 long, so ten frames finish
  // it, and the eleventh is 10 into the next round from (30, 70).
  walker.follow(corner, -10, Instance::PathEnd::restart);
  stage.run(11);
  EXPECT_THAT(walker.pos, IsAt(Point{30, 60}));
  EXPECT_EQ(walker.ends, 2);

  walker.follow(Path::straight(std::array{Point{1, 1}, Point{1, 1}}), 4);
  stage.run();
  EXPECT_EQ(walker.ends, 3) << "a path of no length ends at once";
}

// Halfway, a quadratic curve steered by the middle point lies at half of that point plus a quarter
// of each end: x = 50 + 25, y = 25.
TEST(Paths, ASmoothOneKeepsItsEndsAndCutsItsCorners) {
  const Path curve = Path::smooth(std::array{Point{0, 0}, Point{100, 0}, Point{100, 100}});
  EXPECT_EQ(curve.at(0), (Point{0, 0}));
  EXPECT_EQ(curve.at(1), (Point{100, 100}));
  EXPECT_LT(distance(curve.at(0.5), Point{75, 25}), 0.1);
}

TEST(Planner, WalksRoundObstaclesInSmallSteps) {
  const Box body{-10, -5, 10, 5};
  const Point goal{600, 300};
  // The last room is a pocket open towards the start, so walking straight at the goal leads into a
  // dead end.
  const std::vector<std::vector<Box>> rooms{{},
                                            {{250, 100, 350, 340}},
                                            {{150, 260, 200, 500}, {400, 100, 450, 330}},
                                            {{300, 200, 320, 400}, {240, 200, 320, 220}, {240, 380, 320, 400}}};
  for (const Steering& steering : {Steering{}, Steering{3, 60, 4, 125}}) {
    for (const auto& obstacles : rooms) {
      const Path path = plan_path({0, 300}, goal, body, obstacles, steering);
      EXPECT_EQ(path.points().back(), goal);
      EXPECT_LT(path.length(), 800);
      Point last = path.points().front();
      for (const Point point : path.points() | std::views::drop(1)) {
        const double apart = distance(std::exchange(last, point), point);
        EXPECT_LE(apart, steering.step + 1e-9);
        if (point != goal) {
          EXPECT_GE(apart, steering.step - 1e-9) << "facing reads the points ahead as steps";
        }
        // This box is 0.1 smaller on each side than the body, so the body may touch an obstacle
        // but not go into it.
        for (const Box& obstacle : obstacles) ASSERT_GT(distance(Box::around(point, 9.9, 4.9), obstacle), 0);
      }
    }
  }
}

TEST(Planner, StopsShortOfWhatItCannotReachAndLeavesWhatItStandsIn) {
  const std::array sofa{Box{100, -50, 200, 50}};
  EXPECT_NEAR(plan_path({}, {150, 0}, {}, sofa, {}).points().back().x, 98, 2);
  EXPECT_EQ(plan_path({150, 0}, {}, {}, sofa, {}).points().back(), Point{});
  const std::array wall{Box{100, -1e5, 110, 1e5}};
  EXPECT_LE(plan_path({}, {200, 0}, {}, wall, {}).points().back().x, 100);
}

TEST(Particles, LiveTheSameTimeAtAnyStepAndAddHandStepsToTheirOwn) {
  Stage stage;
  // The ages add up to 3 * 4 = 12 from the stage and 7 by hand, 19 of the 20. With moves_by_itself
  // off, the stage's frame adds nothing, and the last hand step reaches 20.
  Particles cloud(stage, {.life = {20, 20}});
  cloud.emit({}, 5);
  stage.run(3, 4);
  cloud.advance(7);
  EXPECT_EQ(cloud.count(), 5);
  cloud.moves_by_itself = false;
  stage.run();
  EXPECT_EQ(cloud.count(), 5);
  cloud.advance();
  EXPECT_EQ(cloud.count(), 0);
}

TEST(Random, WholeRangesAreInclusiveWithRoundedBounds) {
  Random random(1);
  // Bounds are rounded first, so 4.22 to 5.91 means 4 to 6, and they may come in either order: 0.6
  // and -1.6 become 1 and -2.
  for (const auto& [low, high, expected] :
       {std::tuple{1.0, 3.0, std::set{1, 2, 3}}, {4.22, 5.91, {4, 5, 6}}, {0.6, -1.6, {-2, -1, 0, 1}}, {2, 2, {2}}}) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.whole(low, high));
    EXPECT_EQ(drawn, expected);
  }
}

TEST(Random, ReseedingFollowsFromTheFirstSeed) {
  const auto after_reseeding = [](std::uint64_t seed) {
    Random random(seed);
    random.reseed();
    return random.real(0, 1);
  };
  EXPECT_EQ(after_reseeding(7), after_reseeding(7));
  EXPECT_NE(after_reseeding(7), after_reseeding(8));
}

TEST(Numbers, PrintAsPlainDecimals) {
  for (const auto& [value, text] :
       {std::pair{100.0, "100"}, {0.1 + 0.2, "0.3"}, {-1e-9, "0"}, {1e9, "1000000000"}, {-2.5, "-2.5"}})
    EXPECT_EQ(number_text(value), text);
}

TEST(Clock, LocalTimeMayBeOnAnotherDay) {
  const platform::SimulatedClock clock(utc_instant({2028, 2, 28, 23, 30, 5}), 2 * seconds_per_hour);
  const Date local = clock.local();
  EXPECT_EQ(std::tuple(local.month, local.day, local.hour, local.minute, local.second, local.weekday),
            std::tuple(2, 29, 1, 30, 5, 2));
  EXPECT_EQ(clock.utc().weekday, 1);
}

TEST(Clock, FindsALocalTimeAcrossAChangeOfSummerTime) {
  // Berlin in 2026: an hour ahead of UTC, two from 29 March at 01:00 UTC to 25 October at 01:00 UTC.
  const platform::SimulatedClock berlin(0, [](Instant instant) {
    const bool summer = instant >= utc_instant({2026, 3, 29, 1}) && instant < utc_instant({2026, 10, 25, 1});
    return (summer ? 2 : 1) * seconds_per_hour;
  });
  // The offset depends on the UTC instant, which is the very thing sought, so a local time near a
  // change can fit none or two: 02:30 on 25 October is both 00:30 and 01:30 UTC.
  const std::array<std::pair<Date, Date>, 6> local_and_utc{{
      {{2026, 3, 29, 1, 59, 59}, {2026, 3, 29, 0, 59, 59}},
      {{2026, 3, 29, 3, 0, 0}, {2026, 3, 29, 1, 0, 0}},
      {{2026, 3, 29, 2, 30, 0}, {2026, 3, 29, 1, 30, 0}},  // skipped: by the clock of before, so 03:30
      {{2026, 3, 30, 15, 0, 0}, {2026, 3, 30, 13, 0, 0}},
      {{2026, 10, 25, 2, 30, 0}, {2026, 10, 25, 0, 30, 0}},  // twice: the first
      {{2026, 10, 25, 15, 0, 0}, {2026, 10, 25, 14, 0, 0}},
  }};
  for (const auto& [local, utc] : local_and_utc)
    EXPECT_EQ(berlin.local_instant(local), utc_instant(utc)) << local.month << "-" << local.day << " " << local.hour;
}

}  // namespace
}  // namespace engine
