/*
 * Plays the living room, the TV room and the bedroom by script and checks her state, her mood
 * levels, the open dialog and the logged sounds. Tests mostly start a Player in one room, call
 * stand_aside so that nothing she does by herself interferes, then tap props by class name and
 * read the live game. References to her and to the record are held across those steps, so checks
 * see current values. Output is cumulative until take_output drops it, which is why that call
 * comes just before the part being measured.
 */
#include "assets/characters/pemma.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/pause.h"
#include "drive/screen.h"
#include "economy/stock.h"
#include "rooms/house/toys/play_toys.h"
#include "rooms/house/tv/living_tv.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

// A script line passed as Player's seeds. Tests that leave it out start without these belongings,
// which the offers of unowned items depend on.
constexpr auto furnished = "include furnished.inc";

o_pemma& child_of(Player& player) { return *player.game().first<o_pemma>(); }

/// Has her stand still, clear of every prop.
o_pemma& stand_aside(Player& player) {
  o_pemma& her = child_of(player);
  her.stand();
  her.place_at(player.game().at_design(940, 1000));
  // A million steps is far beyond the waits in these tests, so neither counter comes due and she
  // starts no action or wish of her own midway.
  her.steps_for_action = her.wish.request_item_steps = 1e6;
  return her;
}

// Having no panel reads as dlg_none, so a test can compare the result directly whether or not a
// dialog opened.
DialogType dialog_of(Player& player) {
  const auto* panel = player.game().first<o_gui_panel_external>();
  return panel ? panel->dialog_type : dlg_none;
}

// Needs an open panel, since the first wait dereferences it. The key is sent only once the panel
// takes taps, and the wait for its removal lets the caller's next tap reach the room.
void close_dialog(Player& player) {
  player.until([&] { return player.game().first<o_gui_panel_external>()->takes_taps(); });
  player.run("key backspace\nuntil no o_gui_panel_external");
}

// Runs its tests once with a time step of 1 and once with 4, to show that results do not depend on
// the frame rate. A wait given in frames has to be divided by the parameter to cover the same game
// time.
class HouseAtTimeStep : public testing::TestWithParam<int> {
 protected:
  static DriverOptions options() { return {.dt = static_cast<double>(GetParam())}; }
};
INSTANTIATE_TEST_SUITE_P(House, HouseAtTimeStep, testing::Values(1, 4));

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int count_of(const std::string& text, std::string_view wanted) {
  int count = 0;
  for (auto at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) ++count;
  return count;
}

TEST_P(HouseAtTimeStep, ABoutOnASofaIsFourJumpsThatRefillAndTire) {
  Player player(Room::living, "", options());
  const o_pemma& her = stand_aside(player);
  auto& mood = player.record()._mood;
  mood[need_environment].level = 0.2;
  player.take_output();
  // The second tap comes while she is still busy with the small sofa and must be dropped, not
  // queued. Otherwise the jumps of two bouts would be counted below.
  player.run("tap o_living_sofa_small\ntap o_living_sofa_large");
  EXPECT_FALSE(her.goto_sofa) << "one sofa at a time";
  player.until([&] { return !her.goto_small_sofa; });
  // The newline ends the sound's name, so a longer name that merely begins the same way is not
  // counted.
  EXPECT_EQ(count_of(player.output(), "sound sd_gui_woosh\n"), 4);
  EXPECT_EQ(her.state, pemma_state_laugh);
  player.wait(5);
  EXPECT_GT(mood[need_environment].level, 0.6);
  EXPECT_LT(mood[need_tiredness].level, 0.92);
}

TEST_P(HouseAtTimeStep, TheTvSpellsAWordThenSpeaksItAndLeavingCostsOneEnergy) {
  Player player(Room::tv, furnished, options());
  const auto& tv = *player.game().first<o_living_tv>();
  // The address of the current word is captured once, before waiting. Waiting for it to change
  // starts the log at the beginning of a word, where a start midway would miss its first letters.
  player.until([&, first = &tv.word()] { return &tv.word() != first; });
  player.take_output();
  const TvWord& word = tv.word();
  std::string heard;
  std::string whole;
  // Builds the expected log in lower case. For a word "CAT" it is the sounds sd_tv_c, sd_tv_a and
  // sd_tv_t, and the check below appends sd_tv_cat. As one substring, it also fails if any other
  // output comes between them.
  for (const char letter : word.text) {
    whole += static_cast<char>(std::tolower(letter));
    heard += std::string("sound sd_tv_") + whole.back() + "\n";
  }
  // Lowered while the word is being spelled, so the rise above 0.5 must come from this one word.
  player.record()._mood[need_hygiene].level = 0.1;
  player.until([&] { return &tv.word() != &word; });
  EXPECT_THAT(player.output(), HasSubstr(heard + "sound sd_tv_" + whole + "\n"));
  EXPECT_GT(player.record()._mood[need_hygiene].level, 0.5);

  player.run("tap o_tv_remote_off\nuntil room 10");
  EXPECT_EQ(player.record()._energy_amount, 19);
  EXPECT_EQ(player.times_sent("Entered 'Living' room"), 0);
}

TEST(LivingRoom, TheProgrammeRunsThroughEveryChannelAndTheRemoteWrapsRound) {
  Player player(Room::tv, furnished, {.dt = 4});
  const auto& tv = *player.game().first<o_living_tv>();
  for (int turn = 0; turn < tv_channel_count; ++turn) {
    const int channel = tv.channel();
    // Waits for the channel's last word and then for that word to go, which is the moment the
    // programme moves on. The modulo expects the last channel to be followed by channel 0.
    player.until([&] { return &tv.word() == &tv_channel(channel).words.back(); });
    player.until([&] { return &tv.word() != &tv_channel(channel).words.back(); });
    EXPECT_EQ(tv.channel(), (channel + 1) % tv_channel_count);
  }
  for (int turn = 0; turn < tv_channel_count; ++turn) {
    const int channel = tv.channel();
    player.run("tap o_tv_remote_previous");
    // Stated from the new channel back to the old one, because (channel - 1) % count would be
    // negative at channel 0.
    EXPECT_EQ((tv.channel() + 1) % tv_channel_count, channel);
  }
}

TEST(LivingRoom, TheCloseUpOfTheClockEndsByItselfByAPauseAndWithTheRoom) {
  Player player(Room::living);
  Game& game = player.game();
  stand_aside(player);
  // A failed ASSERT_TRUE leaves only this lambda, not the test. It still guards the dereference of
  // the view on the next line.
  const auto zoom_in = [&] {
    player.run("tap o_living_clock\nwait 30");
    ASSERT_TRUE(game.view);
    EXPECT_EQ(game.view->size(), game.room_size / 2);
  };

  zoom_in();
  // With the 30 frames in zoom_in, the close-up must still be full after about 230 frames and gone
  // after about 270.
  player.wait(200);
  EXPECT_EQ(game.view->size(), game.room_size / 2);
  player.wait(40);
  EXPECT_FALSE(game.view);

  zoom_in();
  // Pausing and resuming at once is enough: the view must close within 30 frames, far sooner than
  // by its own timer.
  sc_pause_game(game);
  sc_unpause(game);
  player.wait(30);
  EXPECT_FALSE(game.view);

  zoom_in();
  player.go_to(Room::bedroom);
  EXPECT_FALSE(game.view) << "a view that is left zoomed in hides every pointing hand";
}

TEST(LivingRoom, ASofaTakesTheTapFromTheDoorBehindIt) {
  for (const Point spot : {Point{540, 590}, Point{700, 570}, Point{1480, 590}}) {
    // A new game for each spot keeps an earlier tap's sofa flag from passing the next one. The
    // idle curtain shows that the door did not start a room change as well.
    Player player(Room::living, furnished);
    const o_pemma& her = stand_aside(player);
    player.tap(player.game().at_design(spot));
    EXPECT_TRUE(her.goto_sofa || her.goto_small_sofa) << spot.x;
    EXPECT_TRUE(player.game().curtain_idle()) << spot.x;
  }
}

TEST(LivingRoom, TheFishTankIsOfferedThenLeapsThenOffersTheLargeOne) {
  Player player(Room::living);
  Game& game = player.game();
  o_pemma& her = stand_aside(player);
  // Taps the tank and returns the item its dialog offers, or nothing if no dialog opens. The
  // dialog is closed here so that the next tap reaches the tank again.
  const auto offered = [&] {
    player.run("tap o_living_fish");
    const auto* panel = game.first<o_gui_panel_external>();
    const std::optional<Item> item = panel ? panel->content.item : std::nullopt;
    if (panel) close_dialog(player);
    return item;
  };

  EXPECT_EQ(offered(), Item::small_fish_tank);
  give_item(game, Item::small_fish_tank);
  EXPECT_EQ(offered(), std::nullopt);
  EXPECT_EQ(her.state, pemma_state_idle);
  unlock_item(game, Item::large_fish_tank);
  EXPECT_EQ(offered(), Item::large_fish_tank);

  give_item(game, Item::large_fish_tank);
  use_fish_tank(game, Item::large_fish_tank);
  player.record()._mood[need_hygiene].level = 0.5;
  player.run("tap o_living_fish\ntap o_living_fish\nwait 10");
  EXPECT_EQ(her.state, pemma_state_happy);
  // One refill of about 0.075 is accepted, from 0.56 to 0.59. A second one would bring the level
  // to about 0.65 and fail.
  EXPECT_NEAR(player.record()._mood[need_hygiene].level, 0.575, 0.015) << "a tap during the splash refills nothing";
}

TEST(House, DuringTheTutorialPropsSayThatItMustBeFinished) {
  const std::pair<Room, std::vector<std::string>> locked[] = {
      {Room::living,
       {"o_living_door_bathroom", "o_living_door_bedroom", "o_living_door_pool", "o_living_tv_object",
        "o_living_fireplace_vase", "o_living_candle_unlock", "o_living_fish", "o_living_pet_bowl"}},
      {Room::bedroom,
       {"o_bedroom_door_living", "o_bedroom_books", "o_bedroom_lamp", "o_bedroom_seat", "o_bedroom_toys",
        "o_kitchen_candies"}},
  };
  for (const auto& [room, props] : locked) {
    Player player(room);
    stand_aside(player);
    player.record()._tutorial_gave_energy = false;
    for (const std::string& prop : props) {
      if (prop == "o_living_candle_unlock" && player.record()._demo2in1) continue;  // the candles are unlocked
      player.run("tap " + prop);
      // Stops the test on a mismatch, because close_dialog needs a panel to close.
      ASSERT_EQ(dialog_of(player), dlg_attention) << prop;
      close_dialog(player);
    }
  }
}

TEST(Bedroom, LeavingWhileSheFadesIntoBedFindsHerAsleepAndFreeToWake) {
  Player player(Room::bedroom);
  Game& game = player.game();
  o_pemma& her = stand_aside(player);
  player.run("tap o_bedroom_bed");
  // She must still be on her way to bed here, or the room change below would not interrupt
  // anything.
  ASSERT_TRUE(her.goto_bed);
  game.curtain.cover = 1;
  player.go_to(Room::living);
  player.go_to(Room::bedroom);
  EXPECT_TRUE(her.asleep());
  EXPECT_FALSE(her.goto_bed);

  // Full rest lets her wake. The test waits for the standing picture at full visibility before
  // moving her, so that the seat is tapped by a child who has finished getting up.
  player.record()._mood[need_tiredness].level = 1;
  player.until([&] { return her.picture == s_pemma_stand_idle && her.fully_visible(); });
  stand_aside(player);
  player.run("tap o_bedroom_seat");
  EXPECT_TRUE(her.goto_small_sofa);
}

TEST(Bedroom, InTheDarkOnlyTheLampAnswersAndTheNextVisitIsLit) {
  Player player(Room::bedroom, furnished);
  Game& game = player.game();
  o_pemma& her = stand_aside(player);
  player.run("tap o_bedroom_lamp");
  ASSERT_TRUE(room_is_dark(game));
  // Drops the output of the tap that switched the lamp off, so a click found below can only come
  // from the other props.
  player.take_output();
  for (const char* prop : {"o_bedroom_bed", "o_bedroom_seat", "o_bedroom_toys", "o_bedroom_books", "o_bedroom_wardrobe",
                           "o_bedroom_door_living", "o_kitchen_candies"})
    player.run(std::string("tap ") + prop);
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_click")));
  EXPECT_EQ(player.times_sent("Used Candies"), 0);

  // With the light back on she is put to bed, then the lamp is switched off again before leaving
  // for the living room (10) and returning to the bedroom (17). The room must be lit although she
  // still sleeps, as the particles show.
  player.run("tap o_bedroom_lamp\ntap o_bedroom_bed\nwait 30\ntap o_bedroom_lamp\ngoto 10\ngoto 17");
  EXPECT_FALSE(room_is_dark(game));
  player.until([&] { return her.sleep_particles.count() > 0; });
}

TEST(Bedroom, ACandyIsUsedUpOnlyWhenItReachesHer) {
  Player player(Room::bedroom, furnished);
  o_pemma& her = stand_aside(player);
  player.record().dirt_number = 10;
  her.request_candy_cooldown = 0;

  // The candy is let go away from her: she looks hungry while it is held, returns to idle, and
  // both candies remain. Only the drag that ends on her takes the saved count from 2 to 1.
  player.run("press o_kitchen_candies\nmove 400 300 5");
  EXPECT_EQ(her.state, pemma_state_hungry);
  player.release();
  EXPECT_EQ(her.state, pemma_state_idle);
  EXPECT_EQ(owned(player.game(), Item::candies), 2);

  player.run("drag o_kitchen_candies to o_pemma");
  EXPECT_EQ(her.state, pemma_state_eat);
  EXPECT_EQ(player.saved("shop_happiness", "inventory0"), 1);
  EXPECT_EQ(player.record().dirt_number, Record::max_teeth_dirt);
  player.run("tap o_kitchen_candies");
  EXPECT_EQ(dialog_of(player), dlg_attention) << "she is still eating";
}

TEST_P(HouseAtTimeStep, EveryToyPlaysToItsEndAndKeepsHerOutOfBed) {
  Player player(Room::bedroom, "", options());
  player.record().stock(Item::swimming_pool).owned = 0;  // fun falls once there is one, as on a touch laptop
  Game& game = player.game();
  for (const Item toy : items_of(Tab::toys)) {
    if (toy == Item::rubber_duck || toy == Item::rubber_octopus) continue;
    SCOPED_TRACE(info(toy).name);
    o_pemma& her = stand_aside(player);
    player.record()._mood[need_fun].level = 0.5;
    sc_spawn_bedroom_toy(her, toy);
    // Splits the toys in two kinds. While one is out in the room, the bed is tapped and must not
    // send her to sleep; for the others the toy box is tapped and must open no dialog.
    const bool put_out = toy_is_out(game);
    // 40 frames at a step of 1 and 10 at a step of 4, the same stretch of game time.
    player.wait(40 / GetParam());
    ASSERT_TRUE(toy_is_playing(game));
    player.run(put_out ? "tap o_bedroom_bed" : "tap o_bedroom_toys");
    EXPECT_FALSE(her.must_sleep);
    EXPECT_EQ(dialog_of(player), dlg_none);
    player.until([&] { return !toy_is_playing(game) && her.state == pemma_state_idle; }, 1200);
    // Both sides are checked: a toy that was put out must raise fun from 0.5 to above 0.55, and
    // any other must not.
    EXPECT_EQ(player.record()._mood[need_fun].level > 0.55, put_out);
  }
}

TEST(Bedroom, TheToyListOffersWhatIsNotOwnedButInTheTutorialGivesOnlyTheDoll) {
  Player player(Room::bedroom, "set currency stars 1000");
  const o_pemma& her = stand_aside(player);
  player.run("tap o_bedroom_toys\nwait 60\ntap o_gui_toys_button 2\nwait 60");
  EXPECT_EQ(dialog_of(player), dlg_buy_item);
  close_dialog(player);

  // The same two taps are repeated in the tutorial state. Button 2 now leaves the list open
  // instead of offering a purchase, and button 1 is the one that closes it and gives her the doll.
  player.record()._tutorial_gave_energy = player.record()._tutorial_toy = false;
  player.run("tap o_bedroom_toys\nwait 60\ntap o_gui_toys_button 2\nwait 60");
  EXPECT_EQ(dialog_of(player), dlg_toys);
  player.run("tap o_gui_toys_button 1\nuntil no o_gui_panel_external");
  EXPECT_EQ(her.state, pemma_state_sad);
}

// The point must be in screen coordinates, as finger paths and hand positions are, since the
// thing's box is converted to them first.
bool lies_on(const Game& game, const Instance& thing, Point point) {
  return drive::box_on_screen(game, thing, thing.box()).contains(point);
}

/// The tutorial's bedroom step, with the toys list opened from the box that the step's hand points at.
void open_tutorials_toy_list(Player& player) {
  stand_aside(player);
  Record& record = player.record();
  // The record is put into the step's state, a toy requested but not yet given, before the pointer
  // is made and the list opened.
  record._tutorial_gave_energy = record._tutorial_toy = false;
  record._tutorial_request_toy = true;
  sc_create_gui_tutorial(player.game(), player.game().at_design(548, 785));  // as the step points
  player.run("tap o_bedroom_toys\nwait 60");
}

// A child who cannot read is shown the doll's Use button, and the box's hand waits for the list to close. Closed
// without a toy, the list gives the box its hand back.
TEST(Bedroom, TheTutorialsToyListPointsAtTheDollAndClosedUnusedBackAtTheBox) {
  Player player(Room::bedroom);
  const Game& game = player.game();
  open_tutorials_toy_list(player);
  const Instance& use = *drive::instances_named(game, "o_gui_toys_button").front();
  const auto fingers = finger_paths(game);
  ASSERT_EQ(fingers.size(), 1U) << "the box's hand is not shown under the list";
  // Both ends of the finger's bob must lie on the button, so a tap on the hand works wherever it
  // is in its movement.
  EXPECT_TRUE(lies_on(game, use, fingers[0].rest) && lies_on(game, use, fingers[0].far_end));

  player.run("drag o_gui_toys_handle to wide 1287 600\nwait 30");
  EXPECT_THAT(finger_paths(game), testing::IsEmpty()) << "the doll has been scrolled out of sight";
  player.run("key backspace\nuntil no o_gui_panel_external");
  const o_gui_hand* hand = find_hand(game, hand_tutorial_pointer);
  ASSERT_NE(hand, nullptr);
  // The box's own hand is back at the toy box, while show_gui_hand, which belongs to the hand over
  // the list, is off.
  EXPECT_TRUE(lies_on(game, *drive::instances_named(game, "o_bedroom_toys").front(), hand->pos));
  EXPECT_FALSE(player.record().show_gui_hand);

  // Follows the hands alone: the first tap opens the list through the box, the second uses the
  // doll.
  player.run("tap hand\nwait 60\ntap hand\nuntil no o_gui_panel_external");
  EXPECT_EQ(child_of(player).state, pemma_state_sad);
  EXPECT_FALSE(player.record().show_gui_hand);
  EXPECT_FALSE(tutorial_pointer_waits(game)) << "the list, opened again and closed, would bring the box's hand back";
}

// The same frame with the hand unseen differs: it is drawn over the list, which would hide it otherwise.
TEST(Bedroom, TheTutorialsToyListShowsItsHandOverItself) {
  Player player(Room::bedroom);
  Player unseen(Room::bedroom);
  open_tutorials_toy_list(player);
  open_tutorials_toy_list(unseen);
  // Both games have run the same steps, so the hand's alpha is the only difference between them.
  // It is cleared before the last frame, which both then draw.
  unseen.record().gui_hand.alpha = 0;
  unseen.wait(1);
  player.wait(1);
  EXPECT_FALSE(player.screenshot() == unseen.screenshot());
}

TEST(Bedroom, TheTutorialsBedtimeIsNarratedOnceAndKeepsHerAsleep) {
  Player player(Room::bedroom);
  Record& record = player.record();
  o_pemma& her = stand_aside(player);
  record._tutorial_gave_energy = record._tutorial_part2_sleep = record._can_play = false;
  record._energy_amount = 0;
  sc_create_gui_tutorial(player.game(), {});
  player.run("tap o_bedroom_bed\nwait 30");
  EXPECT_EQ(player.saved("tutorial", "part2_sleep"), 1);
  EXPECT_EQ(find_hand(player.game(), hand_tutorial_pointer), nullptr);
  // Leaving for the living room and returning must neither wake her nor leave her half faded.
  player.run("goto 10\ngoto 17");
  EXPECT_TRUE(her.asleep() && her.fully_visible());
}

}  // namespace
}  // namespace pemma
