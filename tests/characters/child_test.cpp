/*
 * Tests the child's states, errands, wishes and walks, along with her mother's visits and the
 * order in which props are drawn around her. Most tests take her from idle_child, set a flag, need
 * or wish on her and let frames pass until her state machine reaches a given state. Small doubles
 * stand in for furniture and food, so an errand can be ended from the test by setting a field. The
 * Child tests run at time steps 1 and 4, with frame counts divided to match.
 */
#include <set>

#include "assets/characters/mom.h"
#include "assets/characters/pemma.h"
#include "characters/cat/cat.h"
#include "characters/mom/mom.h"
#include "characters/pemma/mood.h"
#include "characters/prop.h"
#include "characters/surroundings.h"
#include "economy/stock.h"
#include "engine/numbers.h"
#include "support/player.h"

namespace pemma {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts a role such as a seat or a car into a room as a bare object. The owner goes to Object and
// the remaining arguments to the role.
template <class Role>
struct Double : Object, Role {
  template <class... Args>
  explicit Double(Game& owner, Args... args) : Object(owner), Role(args...) {}
};

struct Meal : Object, TableMeal {
  using Object::Object;
  void take_bite() override { ++bites; }
  // Destroying itself is what lets a Handle to the meal turn false, which the test uses to see
  // that the meal was finished.
  void finish_meal() override { destroy(); }
  int bites = 0;
};

o_pemma& child(Player& player) { return *player.game().first<o_pemma>(); }

// Puts her on her feet first, so that a test does not inherit whatever she was doing.
o_pemma& idle_child(Player& player) {
  child(player).stand();
  return child(player);
}

void until_state(Player& player, PemmaState state) {
  // Looks her up again at each check and keeps no reference between frames.
  player.until([&] { return child(player).state == state; });
}

class Child : public testing::TestWithParam<int> {
 protected:
  static DriverOptions options() { return {.dt = static_cast<double>(GetParam())}; }
};
INSTANTIATE_TEST_SUITE_P(AtTimeStep, Child, testing::Values(1, 4));

TEST_P(Child, EveryReactionEndsAndLeadsOn) {
  Player player(Room::bedroom, "", options());
  // What comes after each reaction: food and drink lead to a jump, play and a shown wish to
  // happiness, peekaboo to a laugh, and the others to idling.
  const auto follows = [](PemmaState state) {
    if (is_one_of(state, {pemma_state_eat, pemma_state_eat_big, pemma_state_drink})) return pemma_state_jump;
    if (is_one_of(state, {pemma_state_puzzle, pemma_state_abc_cubes, pemma_state_request})) return pemma_state_happy;
    return state == pemma_state_peekaboo ? pemma_state_laugh : pemma_state_idle;
  };
  for (int number = pemma_state_happy; number <= pemma_state_sad; ++number) {
    // Leaves out two single numbers and the range from walking to the toilet, which are not
    // reactions started by themselves.
    if (number == 2 || number == 35 || (number >= pemma_state_walk && number <= pemma_state_toilet_done)) continue;
    const auto state = static_cast<PemmaState>(number);
    o_pemma& her = idle_child(player);
    her.start(state);
    // Each reaction must last at least 40 units of time and end within the 400 that follow: 10 and
    // 100 frames at step 4.
    player.wait(40 / GetParam());
    EXPECT_EQ(her.state, state) << "ends too soon";
    // A reaction without a picture of its own would still show her standing idle.
    EXPECT_NE(her.picture, s_pemma_stand_idle) << number;
    player.until([&] { return her.state != state; }, 400 / GetParam());
    EXPECT_EQ(her.state, follows(state)) << number;
  }
}

TEST_P(Child, NeitherSheNorTheCatSticksInAState) {
  struct Stay {
    // Counts how long a state has lasted. The exchange stores the new state and returns the old
    // one: seen in the order 5, 5, 7, the count goes 0, 1, 0.
    int frames_in(int now) { return frames = std::exchange(state, now) == now ? frames + 1 : 0; }
    int state = 0;
    int frames = 0;
  };
  for (const Room room : {Room::living, Room::kitchen, Room::bathroom, Room::bedroom, Room::park}) {
    SCOPED_TRACE(static_cast<int>(room));
    Player player(room, "set shop_pet inventory0 1\nset stats rated 1", options());
    const o_cat* cat = player.game().first<o_cat>();
    Stay child_stay;
    Stay cat_stay;
    // A long run with no input, so that states she enters by herself come up.
    for (int frame = 0; frame < 100000; ++frame) {
      player.wait(1);
      // Multiplied by the time step, the limit is 2000 units of time in both variants: at step 4
      // she may stay 499 frames, but not 500.
      ASSERT_LT(child_stay.frames_in(child(player).state) * GetParam(), 2000) << "state " << child_stay.state;
      // Not each room has a cat.
      if (!cat) continue;
      ASSERT_LT(cat_stay.frames_in(cat->state) * GetParam(), 2000) << "the cat's state " << cat_stay.state;
    }
    // Everything shown or played during the run must have been loaded beforehand.
    EXPECT_EQ(player.late_loads(), 0);
  }
}

TEST_P(Child, EatsTheTableMealUnderAMoodBubbleThatIsSeenToItsEnd) {
  Player player(Room::kitchen, "", options());
  o_pemma& her = idle_child(player);
  // A Handle and not a reference, because the meal destroys itself before the test ends.
  Handle<Meal> meal = player.game().create<Meal>();
  until_state(player, pemma_state_hungry);

  player.record()._mood[need_hunger].level = 0.2;
  her.eat_table_food = true;
  her.start(pemma_state_eat);
  player.wait(120 / GetParam());
  player.run("expect \"Hunger\"");
  // The mood bubble is up, but its tutorial is not yet ticked off; that happens only once it has
  // been shown to the end.
  EXPECT_FALSE(player.record()._tutorial_mood);
  EXPECT_EQ(player.record()._mood[need_hunger].face, mood_band_low);

  player.until([&] { return meal->bites == 4; });
  EXPECT_EQ(player.saved("tutorial", "mood"), 1);
  until_state(player, pemma_state_jump);
  EXPECT_FALSE(meal);
  player.wait(1);
  EXPECT_TRUE(player.game().audio.is_playing(sd_yummy));
  // The meal's own sound must play, not the one that goes with an ordinary jump.
  EXPECT_FALSE(player.game().audio.is_playing(sd_cute));
}

TEST_P(Child, UsesOneToiletPaperAndGetsUpAgain) {
  Player player(Room::bathroom, "set shop_bathroom inventory3 2", options());
  o_pemma& her = idle_child(player);
  her.goto_poop = true;
  until_state(player, pemma_state_toilet_done);
  // The paper is taken when she gets up, not when she is done: still 2 here, and 1 once she idles.
  EXPECT_EQ(owned(player.game(), Item::toilet_paper), 2);
  until_state(player, pemma_state_idle);
  EXPECT_EQ(player.saved("shop_bathroom", "inventory3"), 1);
  EXPECT_TRUE(her.fully_visible() && !her.goto_poop);
  EXPECT_THAT(player.output(), HasSubstr("sound sd_toilet_done"));
}

TEST_P(Child, SleepsUntilRestedAndGetsUpBesideTheBed) {
  Player player(Room::bedroom, "", options());
  o_pemma& her = idle_child(player);
  her.goto_bed = her.must_sleep = true;
  // Starting from empty makes her sleep a full stretch.
  player.record()._mood[need_tiredness].level = 0;
  until_state(player, pemma_state_asleep);
  // Saved while she sleeps, so that a game closed now can resume her sleep.
  EXPECT_EQ(player.saved("stats_pemma", "must_sleep"), 1);
  until_state(player, pemma_state_waking);
  until_state(player, pemma_state_idle);
  EXPECT_EQ(her.pos, player.game().at_factor(1133, 922));
  EXPECT_TRUE(her.fully_visible() && !her.must_sleep);
}

// Puts her to bed exhausted, moves the player to another room and then brings her close to rested,
// so that she wakes while the player is there. The reference taken at the start is returned at the
// end, so it relies on her being the same object across the room change.
o_pemma& leave_her_asleep(Player& player, Room destination) {
  o_pemma& her = child(player);
  her.lie_in_bed();
  player.record()._mood[need_tiredness].level = 0;
  player.wait(1);
  player.go_to(destination);
  player.record()._mood[need_tiredness].level = 0.99;
  until_state(player, pemma_state_idle);
  return her;
}

TEST(Waking, AwayFromHomeSheWaitsToBePlaced) {
  Player player(Room::bedroom);
  o_pemma& her = leave_her_asleep(player, Room::pool);
  player.wait(10);
  // Awake but not placed, she takes no part in the pool and wishes for nothing until the player is
  // home.
  EXPECT_TRUE(her.disabled);
  EXPECT_EQ(her.wish.current, request_none);
  player.go_to(Room::kitchen);
  EXPECT_TRUE(her.fully_visible() && !her.disabled);
}

TEST(Waking, SheFollowsThePlayerInThroughTheDoor) {
  Player player(Room::bedroom);
  o_pemma& her = leave_her_asleep(player, Room::living);
  EXPECT_EQ(her.alpha, 0);
  // She comes in after a delay of at most 301 frames, appears at the door and then walks into the
  // room.
  player.until([&] { return her.alpha > 0; }, 301);
  EXPECT_EQ(her.pos, player.game().at_factor(1894, 830));
  until_state(player, pemma_state_walk);
  EXPECT_EQ(her.walk.target, player.game().at_factor(1746, 912));
}

TEST(Walking, SheStandsStillWhenSheCannotGetThere) {
  Player player(Room::bedroom);
  o_pemma& her = idle_child(player);
  her.place_at(player.game().at_factor(1413, 1094));
  her.walk.last_point = 0;
  // The blocks lie on the points around her starting place, so she can set out but not get
  // through.
  for (const Point goal : {Point{861, 989}, Point{954, 1009}, Point{1054, 981}})
    player.game().create<o_path_block>(player.game().at_factor(goal));
  until_state(player, pemma_state_walk);
  player.wait(20);
  EXPECT_GT(her.scale.x, 0) << "she faces left";
  until_state(player, pemma_state_idle);
  // She gave up short of the goal, and her last point is unchanged, so the next walk starts from
  // where she really is.
  EXPECT_GT(distance(her.pos, her.walk.target), 12);
  EXPECT_EQ(her.picture, s_pemma_stand_idle);
  EXPECT_EQ(her.walk.last_point, 0);
}

TEST(Errands, SheComesBackFromTheSofaAndFromTheCar) {
  Player player(Room::kitchen);
  o_pemma& her = idle_child(player);
  auto& sofa = player.game().create<Double<JumpingSeat>>(JumpingSeat::Size::large);
  her.goto_sofa = true;
  player.wait(30);
  // The sofa draws her while she jumps, so she herself is invisible.
  EXPECT_EQ(her.alpha, 0);
  // Ends the bout at once instead of waiting for all the jumps.
  sofa.jump_times = JumpingSeat::jumps_in_a_bout;
  until_state(player, pemma_state_laugh);
  EXPECT_TRUE(her.fully_visible() && !her.goto_sofa && sofa.jump_times == 0);

  auto& car = player.game().create<Double<RideOnCar>>();
  idle_child(player).goto_car = true;
  player.wait(30);
  // In the car the roles are swapped: her own alpha is 0 and the car's picture of her is at 1.
  EXPECT_TRUE(her.alpha == 0 && car.mounted && car.pemma_alpha == 1);
  car.disable = true;
  until_state(player, pemma_state_happy);
  EXPECT_TRUE(her.fully_visible() && !her.goto_car && car.pemma_alpha == 0);
}

TEST(Requests, OnlyTheCurrentOnePaysAndNotTwiceInARow) {
  Player player(Room::kitchen);
  Game& game = player.game();
  o_pemma& her = idle_child(player);
  const auto pays = [&](Request reported) {
    her.wish.current = request_oven;
    sc_set_request_reward(game, reported);
    // Reads the flag and clears it, so that one payment does not count for the next call.
    return std::exchange(game.record.reward_for_requested_item, false);
  };
  EXPECT_FALSE(pays(request_fridge));
  EXPECT_TRUE(pays(request_oven));
  // The same request a second time running pays nothing, although it is again the current one.
  EXPECT_FALSE(pays(request_oven));

  // Raised by hand, to test what a reward brings apart from how it is earned.
  game.record.reward_for_requested_item = true;
  player.wait(1);
  EXPECT_EQ(game.count<o_prop>(), 2) << "a heart and a coin";
  EXPECT_TRUE(is_one_of(her.state, {pemma_state_clap, pemma_state_giggle, pemma_state_jump, pemma_state_clap_alt}));
}

TEST(Requests, ShowingAWishDoesNotChangeIt) {
  Player player(Room::kitchen);
  // Twelve rounds, because a change that happens only now and then could slip through one.
  for (int showing = 0; showing < 12; ++showing) {
    o_pemma& her = idle_child(player);
    her.wish = {.current = request_lollipop, .request_item_steps = 1};
    until_state(player, pemma_state_request);
    ASSERT_EQ(her.wish.current, request_lollipop);
  }
}

TEST(Requests, SheAsksForTheRoomsThingsThatMakeSense) {
  Player player(Room::bathroom);
  std::set<Request> asked;
  // The wish is drawn at random; 300 draws make it very unlikely that one of the six is missed. A
  // set is sorted, so the list below must follow the order of the enumeration.
  for (int draw = 0; draw < 300; ++draw) asked.insert(sc_get_request_item_sprite(player.game()));
  EXPECT_THAT(asked, ElementsAre(request_lollipop, request_balloon, request_happiness_potion, request_use_toilet,
                                 request_bath, request_mirror));
}

TEST(Taps, TheFirstTouchInTheTutorialIsAPeekABooThatLeadsToThePotion) {
  Player player(Room::kitchen, "set tutorial pemma_touch 0\nset tutorial boo 0\nset tutorial happiness_potion 0");
  player.tap(idle_child(player).touch_box().centre());
  EXPECT_EQ(child(player).state, pemma_state_peekaboo);
  EXPECT_EQ(player.saved("tutorial", "pemma_touch"), 1);
  until_state(player, pemma_state_needs_toilet);
  // She must not leave this state by herself: 600 frames later she is still waiting.
  player.wait(600);
  EXPECT_EQ(child(player).state, pemma_state_needs_toilet);
  EXPECT_EQ(player.saved("tutorial", "boo"), 1);
}

TEST(Mom, NamesTheRequestOnceHerCooldownEndsAndThenKeepsAway) {
  Player player(Room::kitchen);
  Game& game = player.game();
  // One step left before a new wish may come. After it has passed, the test puts in its own, so
  // that the sentence to be spoken is known.
  idle_child(player).wish.request_reset_steps = 1;
  player.wait(1);
  child(player).wish.current = request_oven;
  player.until([&] { return game.exists<o_mom>(); }, 661);
  player.wait(100);
  EXPECT_TRUE(game.audio.is_playing(sd_she_is_hungry));
  // She leaves once she has said it, and takes a moment to fade.
  player.until([&] { return !game.exists<o_mom>(); }, rounded(game.library.seconds(sd_she_is_hungry) * 60));
  // Asked for again right after her visit, she must stay away.
  sc_set_mom_stats(game, sd_pretty);
  EXPECT_FALSE(game.exists<o_mom>());
}

TEST(FloorProps, AreAllDrawnInOrderOfTheirFootLinesEvenBelowTheRoom) {
  // Records its foot line where a real prop would draw, so the log shows the drawing order.
  struct Marker : o_prop {
    Marker(Game& owner, std::vector<double>& log, double foot_line) : o_prop(owner), drawn(log) {
      character = character_pemma;
      prop_bottom_y = foot_line;
    }
    void draw_on_floor(Canvas& /*canvas*/) const override { drawn.push_back(prop_bottom_y); }
    std::vector<double>& drawn;
  };
  std::vector<double> drawn;
  Player player(Room::kitchen);
  Game& game = player.game();
  // Created out of order, so that the order of creation cannot pass for the right one.
  for (const double foot_line : {700.0, 509.0, 100.0, 511.0}) game.create<Marker>(drawn, foot_line);
  const auto order_with_feet_at = [&](double y) {
    drawn.clear();
    child(player).place_at({0, y});
    // Her own drawing enters her feet's y into the same log.
    draw_among_props(child(player), character_pemma, game.canvas, [&] { drawn.push_back(y); });
    return drawn;
  };
  // A prop slightly lower than her feet still counts as behind her: 509 is 5 below 504 and drawn
  // before her, while 511 is 7 below and drawn after.
  EXPECT_THAT(order_with_feet_at(504), ElementsAre(100, 509, 504, 511, 700));
  // Further down the allowance is wider: 700 is drawn before her although her feet are at 660.
  EXPECT_THAT(order_with_feet_at(660), ElementsAre(100, 509, 511, 700, 660));
}

}  // namespace
}  // namespace pemma
