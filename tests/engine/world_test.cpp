/*
 * Checks the order in which the engine takes its instances through a frame, a change of room and
 * the end of the game, and what queries see meanwhile. Witnesses append their calls to a shared
 * log, and puppets change the stage from within their own update, so an expected log also shows
 * who was left out. Each log is declared before its stage, so it outlives the instances that refer
 * to it.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Notes every handler that the engine calls.
class Witness : public Instance {
 public:
  Witness(Engine& engine, Log& log, std::string name) : Instance(engine), log_(log), name_(std::move(name)) {}

  void room_started() override { note("room"); }
  void early_update() override { note("early"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void draw(Canvas& /*canvas*/) override { note("draw"); }
  void draw_gui(Canvas& /*canvas*/) override { note("gui"); }
  void destroyed() override { note("destroyed"); }
  void game_ended() override { note("ended"); }

 private:
  void note(const std::string& handler) { log_.push_back(name_ + " " + handler); }

  Log& log_;
  std::string name_;
};

// This is no Instance, so a query for it has to find it as a second base of the instance, as in
// Apple.
struct Edible {
  virtual ~Edible() = default;
  int bites = 3;
};
struct Fruit : Instance {
  using Instance::Instance;
};
struct Apple : Fruit, Edible {
  using Fruit::Fruit;
};
struct Tree : Fruit {
  explicit Tree(Engine& engine) : Fruit(engine), apple(engine.make<Apple>(engine)) {}
  Apple& apple;
};

// A phase goes through all active instances before the next begins. The greater depth is drawn
// first, so b lies behind, while a and c share a depth and keep their creation order.
TEST(Frame, UpdatesInCreationOrderAndDrawsByDepthWithStableTies) {
  Log log;
  Stage stage;
  stage.make<Witness>(stage, log, "a");
  stage.make<Witness>(stage, log, "b").depth = 5;
  stage.make<Witness>(stage, log, "c");
  stage.make<Witness>(stage, log, "inactive").active = false;
  stage.run();
  EXPECT_THAT(log, ElementsAre("a early", "b early", "c early", "a update", "b update", "c update", "a late", "b late",
                               "c late", "b draw", "a draw", "c draw", "b gui", "a gui", "c gui"));
}

TEST(Frame, AnInstanceMadeDuringAPhaseJoinsInFromTheNext) {
  Log log;
  Stage stage;
  stage.make<Puppet>(stage).on_update = [&] { stage.make<Witness>(stage, log, "new"); };
  stage.run();
  EXPECT_THAT(log, ElementsAre("new late", "new draw", "new gui"));
}

TEST(Frame, TimeStepIgnoresJitterAndIsCapped) {
  Stage stage;
  // 1.015 and 0.985 count as one whole frame, 1.25 is too far off for jitter and stays, and 9 is
  // kept as the raw step but capped at 4 as the step.
  for (const auto& [elapsed, raw, step] : {std::tuple{1.015, 1.0, 1.0}, {0.985, 1, 1}, {1.25, 1.25, 1.25}, {9, 9, 4}}) {
    stage.run(1, elapsed);
    EXPECT_EQ(stage.raw_step(), raw);
    EXPECT_EQ(stage.step(), step);
  }
}

TEST(Frame, ThePointerGoesThroughTheViewAndAQuickTapShowsAsHeld) {
  Stage stage;
  // The view is half as wide and high as the window, so the pointer is at 100 + 576 / 2 = 388 and
  // 50 + 324 / 2 = 212.
  stage.view = Box{100, 50, 676, 374};
  const Input tap{.screen_pointer = {576, 324}, .pressed = true};
  stage.run_frame(tap, 1);
  EXPECT_EQ(stage.input.pointer, (Point{388, 212}));
  EXPECT_EQ(stage.on_screen(stage.input.pointer), tap.screen_pointer);
  EXPECT_TRUE(stage.input.held && stage.input.touched && stage.input.moved);
  stage.run_frame(tap, 1);
  EXPECT_FALSE(stage.input.moved);
}

TEST(Frame, StoresWhatItChangedOnceAtItsEnd) {
  Stage stage;
  stage.make<Puppet>(stage).on_update = [&] {
    stage.save.write("stats", "coins", 5);
    stage.save.write("items", "kite", 1);
  };
  // The second and third frames write the same values again, which leaves nothing to store.
  stage.run(3);
  EXPECT_EQ(stage.disk.writes, 1);
  EXPECT_EQ(Ini(stage.disk.files["save.ini"]).text(), "[items]\nkite=1\n\n[stats]\ncoins=5\n");
}

TEST(Queries, CoverSubclassesAndInterfacesInCreationOrder) {
  Stage stage;
  EXPECT_FALSE(stage.exists<Fruit>());
  Tree& tree = stage.make<Tree>(stage);
  Apple& far_apple = stage.make<Apple>(stage, Point{100, 0});
  EXPECT_EQ(stage.first<Fruit>(), &tree) << "it began before the apple that it made";
  EXPECT_EQ(stage.count<Fruit>(), 3);
  EXPECT_EQ(stage.first<Edible>(), &tree.apple);
  EXPECT_EQ(stage.nearest<Edible>({60, 0}), &far_apple);

  tree.apple.active = false;
  EXPECT_EQ(stage.first<Edible>(), &far_apple);
  stage.activate_all();
  EXPECT_EQ(stage.count<Edible>(), 2);
}

TEST(Queries, SurviveCreationDestructionAndDeactivationUnderWay) {
  Stage stage;
  stage.make<Apple>(stage, Point{1, 0});
  Apple& second = stage.make<Apple>(stage, Point{2, 0});
  Apple& third = stage.make<Apple>(stage, Point{3, 0});
  stage.make<Apple>(stage, Point{4, 0});
  std::vector<double> seen;
  // The body runs twice: the second and third apples drop out before their turn, and those made in
  // the loop are not visited. That leaves 2 old ones and 2 * 50 new.
  for (const Apple& apple : stage.each<Apple>()) {
    seen.push_back(apple.pos.x);
    second.destroy();
    third.active = false;
    for (int i = 0; i < 50; ++i) stage.make<Apple>(stage);
  }
  EXPECT_THAT(seen, ElementsAre(1, 4));
  EXPECT_EQ(stage.count<Apple>(), 102);
}

TEST(Instances, ADestroyedOneIsGoneAtOnceButItsCodeRunsOn) {
  Log log;
  Stage stage;
  auto& puppet = stage.make<Puppet>(stage, Point{7, 0});
  auto& witness = stage.make<Witness>(stage, log, "w");
  const Handle<Puppet> handle = puppet;
  puppet.on_update = [&] {
    puppet.destroy();
    witness.destroy();
    witness.destroy();
    EXPECT_FALSE(handle || stage.exists<Instance>());
    EXPECT_EQ(puppet.pos.x, 7);
  };
  stage.run();
  // An instance made later must not bring the old handle back to life, even if it takes the old
  // one's place.
  stage.make<Puppet>(stage);
  EXPECT_FALSE(handle);
  EXPECT_THAT(log, ElementsAre("w early", "w destroyed"));
}

TEST(Rooms, TheOldRoomStopsAtOnceAndOnlyThePersistentComeAlong) {
  Log log;
  Stage stage;
  stage.make<Puppet>(stage).on_update = [&] { stage.change_room(4); };
  stage.make<Witness>(stage, log, "old");
  stage.make<Witness>(stage, log, "hud").persistent = true;
  stage.set_up_room = [&] { stage.make<Witness>(stage, log, "new").visible = false; };
  stage.view = Box{0, 0, 10, 10};
  stage.run();
  // The old witness misses its update and gets no destroyed() call either. No late update follows
  // in this frame, and the invisible newcomer is left out of both draw phases.
  EXPECT_THAT(log, ElementsAre("old early", "hud early", "hud room", "new room", "hud draw", "hud gui"));
  EXPECT_EQ(stage.room_number(), 4);
  EXPECT_FALSE(stage.view);
}

TEST(Rooms, TheGameEndsOnceWithTheRoomAliveEvenWhenDeactivated) {
  Log log;
  Stage stage;
  stage.make<Witness>(stage, log, "w").active = false;
  // This change is still waiting when the game ends, so the witness is there to be told.
  stage.change_room(2);
  stage.save.write("a", "b", 1);
  stage.end_game();
  stage.end_game();
  EXPECT_THAT(log, ElementsAre("w ended"));
  EXPECT_EQ(stage.disk.writes, 1);
}

}  // namespace
}  // namespace engine
