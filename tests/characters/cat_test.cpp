/*
 * Follows the cat through eating, anger, sleep, play and her messes, each at time steps 1 and 4,
 * and checks what tapping her or her things does before they are owned. The Cat fixture starts in
 * the kitchen with the pet shop's items in stock and reaches the cat through the game at each
 * call, since changing rooms may replace her. Limits in frames are divided by the time step, so
 * both variants get the same stretch of game time.
 */
#include "characters/cat/messes.h"
#include "characters/cat/things.h"
#include "characters/pemma/pemma.h"
#include "progression/rewards.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

constexpr std::string_view owns_everything =
    "set shop_pet inventory0 1\nset shop_pet inventory1 1\nset shop_pet inventory2 1\nset shop_pet inventory3 1\n"
    "set stats status_pet0 1";

// Lets a bowl stand in the room without the real furniture. Object comes first among the bases, so
// it is already built when PetBowl receives the pointer.
struct Bowl : Object, PetBowl {
  explicit Bowl(Game& owner) : Object(owner), PetBowl(this) {}
};

class Cat : public testing::TestWithParam<int> {
 protected:
  o_cat& cat() { return *game.first<o_cat>(); }
  void until_state(CatState state) {
    player.until([&] { return cat().state == state; });
  }
  void go_to(Room room) {
    player.go_to(room);
    // Her bed and ball are added by hand where the room has not made them. The kitchen is left as
    // it is.
    if (room != Room::kitchen && !game.exists<o_cat_bed>()) create_cat_things(game);
  }

  // Must be declared before game, which refers into it.
  Player player{Room::kitchen, owns_everything, {.dt = static_cast<double>(GetParam())}};
  Game& game = player.game();
};
INSTANTIATE_TEST_SUITE_P(AtTimeStep, Cat, testing::Values(1, 4));

TEST_P(Cat, WalksToTheBowlAndEatsTheLastPortion) {
  if (!game.exists<PetBowl>()) game.create<Bowl>();
  cat().wish.current = request_cat_food;
  cat().send_to_bowl();
  until_state(cat_state_eat);
  // She stops near the bowl, not exactly on the point.
  EXPECT_LE(distance(cat().pos, game.at_design(554, 583)), 7);
  EXPECT_EQ(cat().wish.previous_completed, request_cat_food);
  until_state(cat_state_happy);
  EXPECT_EQ(game.record._cat_hunger_meter, 100);
  // The seed gave one portion, so the stock is now empty, while the bowl still shows food.
  EXPECT_EQ(player.saved("shop_pet", "inventory1"), 0);
  EXPECT_GT(game.first<PetBowl>()->food_alpha, 0);
}

TEST_P(Cat, TheThirdTapAngersHerAndSheCalmsDownWhereSheSat) {
  // The fourth reaction is happy again, which shows that the count of taps starts over after her
  // anger.
  for (const CatState reaction : {cat_state_happy, cat_state_happy, cat_state_angry, cat_state_happy}) {
    const Point seat = cat().pos;
    player.tap(seat);
    EXPECT_EQ(cat().state, reaction);
    // 100 frames at step 1, 25 at step 4.
    player.until([&] { return cat().state == cat_state_idle; }, 100 / GetParam());
    // Shaking in anger moves and tilts her, and neither may remain.
    EXPECT_EQ(cat().pos, seat);
    EXPECT_EQ(cat().angle, 0);
  }
}

TEST_P(Cat, HerAngerEndsAlsoWhenItsAnimationHasStopped) {
  cat().shake();
  // With the animation stopped, its last frame never comes, so something else must end the state:
  // within 53 frames at step 1, or 14 at step 4.
  cat().animation_speed = 0;
  player.until([&] { return cat().state == cat_state_idle; }, 52 / GetParam() + 1);
  EXPECT_EQ(cat().angle, 0);
}

TEST_P(Cat, SentToBedInAngerSheSleepsThereAndIsFoundAsleepNextDoor) {
  go_to(Room::bedroom);
  cat().shake();
  // Two frames into the shaking she is sent off, so the tilt must be cleared on the way to bed.
  player.wait(2);
  player.tap(game.first<o_cat_bed>()->box().centre());
  player.until([&] { return game.first<o_cat_bed>()->has_cat; });
  EXPECT_EQ(cat().angle, 0);
  go_to(Room::kitchen);
  // She went to sleep in the bedroom, and the kitchen must show her still asleep.
  EXPECT_EQ(cat().state, cat_state_sleep);
  until_state(cat_state_idle);
  EXPECT_EQ(game.record._cat_energy, 100);
}

TEST_P(Cat, PlaysWithTheBallOnlyWhenItIsDroppedOnHer) {
  go_to(Room::bedroom);
  const o_cat_ball& ball = *game.first<o_cat_ball>();
  const Point home = ball.pos;
  for (const bool on_her : {false, true}) {
    // The ball has to be fully visible again before the next drag.
    player.until([&] { return ball.alpha == 1; });
    player.press(home);
    // The first drop lands 100 units off her, the second right on her. The ball returns home both
    // times.
    player.move(cat().pos - Point{0, on_her ? 0.0 : 100.0});
    player.release();
    EXPECT_EQ(cat().state == cat_state_ball_play, on_her);
    EXPECT_EQ(ball.pos, home);
  }
  until_state(cat_state_idle);
  EXPECT_TRUE(ball.can_use);
}

TEST_P(Cat, HerMessesStayInTheirRoomUntilTheyAreCleaned) {
  // Both needs are due at once, yet only the puddle may appear.
  game.record._pee_meter = game.record._poop_meter = 0;
  player.wait(100);
  EXPECT_EQ(player.saved("cat", "pee20"), 12);
  EXPECT_FALSE(game.exists<o_poop>()) << "not before the first puddle is wiped";
  go_to(Room::bathroom);
  EXPECT_FALSE(game.exists<o_pee>());
  // Filled up so that the second mess does not arise and the rest concerns the puddle alone.
  game.record._poop_meter = 100;
  go_to(Room::kitchen);
  ASSERT_TRUE(find_hand(game, hand_tap_and_swipe));

  o_pemma& child = *game.first<o_pemma>();
  player.until([&] { return child.clean_up_request == request_clean_pee; });
  player.press(game.first<o_pee>()->pos);
  player.wait(20);
  EXPECT_EQ(game.first<o_pee>()->scale.y, cat_scale_at(game.first<o_pee>()->pos.y)) << "a still finger wipes nothing";
  player.run("rub 120\nrelease");
  // The cell is freed with -1, and the tutorial for wiping counts as done.
  EXPECT_EQ(player.saved("cat", "pee00"), -1);
  EXPECT_EQ(player.saved("tutorial", "pee"), 1);
  EXPECT_FALSE(find_hand(game, hand_tap_and_swipe));
}

TEST_P(Cat, ACoinThatLiesOnHerTakesTheTap) {
  drop_coin_at(game, cat().pos, character_cat);
  player.wait(60 / GetParam());
  player.tap(cat().pos);
  // Still idle: the tap did not reach her.
  EXPECT_EQ(cat().state, cat_state_idle);
}

/// Tapped before the player owns them, the cat, her bed and her ball offer themselves; during the tutorial each
/// says instead that it must be finished first.
TEST(CatThings, OfferThemselvesOrWaitForTheTutorialsEnd) {
  // Each thing is touched at a different place: the bed at the centre of its box, the ball at its
  // position, the cat at the centre of her touch box.
  const auto spot = [](Game& game, Item item) {
    if (item == Item::cat_bed) return game.first<o_cat_bed>()->box().centre();
    if (item == Item::cat_ball) return game.first<o_cat_ball>()->pos;
    return game.first<o_cat>()->touch_box(1).centre();
  };
  for (const bool in_tutorial : {false, true}) {
    for (const Item item : {Item::cat, Item::cat_bed, Item::cat_ball}) {
      SCOPED_TRACE(testing::Message() << "item " << static_cast<int>(item) << (in_tutorial ? ", in the tutorial" : ""));
      Player player{Room::living};
      Game& game = player.game();
      player.until([&] { return game.first<o_cat_ball>()->alpha == 1; });
      // This record entry decides between the two answers: unset, the tutorial counts as running.
      game.record._tutorial_gave_energy = !in_tutorial;
      player.tap(spot(game, item));
      const auto* panel = game.first<o_gui_panel_external>();
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->dialog_type, in_tutorial ? dlg_attention : dlg_locked_item);
      // The tutorial's notice names no item, whereas the offer must carry the one that was tapped.
      EXPECT_EQ(panel->content.item, in_tutorial ? std::nullopt : std::optional{item});
    }
  }
}

}  // namespace
}  // namespace pemma
