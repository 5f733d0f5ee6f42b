/*
 * Holds the tutorial's script as one constant table: who speaks, with which voice and caption, and
 * which actions go with the line. Above the table stand the functions its rows name, which point
 * with a hand, puff padlocks away, set the child's state or change the room. An action gets
 * nothing but the game, so it looks up the child and the props itself, and those that need the
 * child do nothing to her when she is absent. steps_of hands out the rows of one tutorial, which
 * must therefore stand together and in the order of speaking.
 */
#include "tutorial/steps.h"

#include <algorithm>

#include "assets/tutorial/lines.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/save.h"
#include "flow/transition.h"
#include "render/render.h"
#include "tutorial/ending.h"
#include "tutorial/locked_prop.h"
#include "ui/hud/hud.h"
#include "ui/hud/inventory.h"

namespace pemma {
namespace {

// Pointing, in the design space.

template <int X, int Y>
void point_at(Game& game) {
  // The coordinates are template arguments because a row stores its action as a bare function
  // pointer, which can carry no data: point_at<516, 553> and point_at<525, 303> are two separate
  // functions.
  sc_create_gui_tutorial(game, game.at_design(X, Y));
}

// Takes a button in place of coordinates, so the rows hold no HUD positions of their own.
template <HudTarget Button>
void point_at_button(Game& game) {
  point_at_hud(game, Button);
}

// Only the height varies, as both bottles are pointed at from x = 530: the Happiness Potion at 210
// and the Energy Potion at 353.
template <int Y>
void point_at_potion(Game& game) {
  // From the right, its finger on the bottle.
  sc_set_gui_hand(game, game.at_design(530, Y), 0.9, pointing_left);
}

void point_at_sofa(Game& game) { sc_create_gui_tutorial(game, game.at_factor(906, 970) - Point{0, 100 * sf}); }
// Its finger reaches into the bath's shower button, and carries the shower beside her head.
void point_at_shower(Game& game) {
  show_drag(game, game.at_design(1575, 632), game.at_design(1050, 560), 0.95, pointing_right);
}

void point_at_child(Game& game) {
  // The old pointer goes even when there is no child to point at; the new hand is placed at her
  // touch spot as it is at this moment.
  remove_hands(game, hand_tutorial_pointer);
  if (const auto* her = game.first<o_pemma>()) game.create<o_gui_hand>(her->touch_spot(), hand_touch_pemma);
}

// Opening things up.

template <Room Destination>
void go_to(Game& game) {
  // The rows use this as a follow-up, so the room changes only after the line has been tapped
  // away: tut_shop2 ends by going to the world map, tut_request_park by going to the park.
  sc_goto_room(game, Destination);
}

// Asks each prop in the room whether this tutorial opens its padlock, so several may puff at once,
// or none. The cast is to a reference and throws if it fails, so a class that derives from
// UnlockedByTutorial must be an Instance as well.
void puff_padlock(Game& game, Tutorial tutorial) {
  for (const auto& prop : game.each<UnlockedByTutorial>())
    if (const auto padlock = prop.padlock_opened_by(tutorial))
      sc_create_unlock_effect(game, padlock->at, padlock->scale, dynamic_cast<const Instance&>(prop));
}

// The follow-up of the last tut_worldmap row: hand and puff wait until the greeting is over and
// tapped away.
void open_the_house(Game& game) {
  point_at<516, 553>(game);
  puff_padlock(game, tut_worldmap);
}

// Unlike open_the_house, this runs as its line begins, so the bathtub is already pointed at while
// mom talks of it.
void open_the_bathtub(Game& game) {
  point_at<351, 628>(game);
  puff_padlock(game, tut_bathroom2);
}

// Not before the line is over: a waiting puff would hide the hand that shows the dress.
void open_the_map(Game& game) {
  // Clears the hand that point_at<1100, 725> put on the dress when this same row began, leaving
  // the map as the one thing pointed at.
  game.destroy_all<o_gui_hand>();
  puff_hud_padlock(game, HudButton::map);
  point_at_hud(game, HudTarget::map);
}

// Hands left from before, such as the one point_at_child puts on her for the tickles, go first.
// The row for the Energy Potion calls open_inventory directly and clears none.
void bring_out_potions(Game& game) {
  game.destroy_all<o_gui_hand>();
  open_inventory(game);
}

// The child's part.

void have_child(Game& game, PemmaState state) {
  // Without a child in the room this does nothing, so the callers need no check of their own.
  if (auto* her = game.first<o_pemma>()) her->start(state);
}

// Runs as the line begins, so she is at her ball while mom speaks; point_at_sofa comes after the
// tap.
void play_ball(Game& game) { have_child(game, pemma_state_ball_play); }

/// While she is still at her meal, she comes to it by herself afterwards.
void need_toilet_after_meal(Game& game) {
  const auto* her = game.first<o_pemma>();
  // The flag keeps the need from being started again once it is on record. Starting it in one of
  // the listed states would break into what she is doing.
  if (her && !game.record._tutorial_request_toilet &&
      !is_one_of(her->state, {pemma_state_eat, pemma_state_eat_big, pemma_state_jump}))
    have_child(game, pemma_state_needs_toilet);
}

/// She shows her wish, and the prop that grants it loses its padlock.
void wish(Game& game, bool& wished, Tutorial tutorial) {
  // `wished` refers to the flag in game.record itself, not to a copy, so the caller chooses which
  // wish is marked.
  mark_done(game, wished);
  have_child(game, pemma_state_tutorial_request);
  puff_padlock(game, tutorial);
}

// In each of these wishes the tutorial passed is the one whose row names the function, here
// tut_bedroom1. Flag and tutorial must match: a mixed pair would mark one wish and puff the
// padlock of another prop.
void wish_for_toy(Game& game) { wish(game, game.record._tutorial_request_toy, tut_bedroom1); }
void wish_for_dress(Game& game) { wish(game, game.record._tutorial_request_wardrobe, tut_bedroom4); }

void wish_for_ice_cream(Game& game) {
  // A row has one slot for its start and one for its follow-up, so hand and wish share a function
  // here. The toy wish leaves the pointing to its row's follow-up, and the dress wish leaves it to
  // the next row.
  point_at<752, 262>(game);
  wish(game, game.record._tutorial_request_icecream, tut_park1);
}

using enum Speaker;
constexpr std::string_view voice_only;

/// In the order in which a new player hears them.
constexpr TutorialStep all_steps[]{
    {tut_worldmap, child, sd_tutorial_welcome, "Hello! Welcome to my world.#It is called *Zindle*!"},
    {tut_worldmap, child, sd_tutorial_i_am_pemma, "I am *Pemma*! Will you learn#how to take care of me?"},
    {tut_worldmap, mom, sd_tutorial_i_am_mom, "Hello, dear! I am *Pemma's mom*.#Come, I will show you her world!"},
    {tut_worldmap, child, sd_tutorial_come_in, "Hooray! Tap my house,#and come inside!"},
    {tut_worldmap, mom, sd_tutorial_laugh, "Ha ha ha! Oh, my little darling!", nullptr, open_the_house},
    {tut_living, mom, sd_tutorial_living_room, "Pemma plays here, in the *living room*.#Tap on the blue sofa!",
     play_ball, point_at_sofa},
    {tut_living2, child, sd_tutorial_sofa, voice_only},
    {tut_living2, mom, sd_tutorial_laugh, voice_only},
    {tut_living3, mom, sd_tutorial_hungry,
     "All that jumping made her *hungry*!#Tap the *Kitchen* door, with the apple.", nullptr, point_at<525, 303>},
    {tut_kitchen, mom, sd_tutorial_bake, voice_only, nullptr, point_at<767, 376>},
    // She eats at the table, just where the box would stand.
    {tut_kitchen2, mom, sd_tutorial_yummy, "She loves it! Later on,#don't forget to wash the *dishes*.", nullptr,
     need_toilet_after_meal, BoxAt::top},
    {tut_kitchen3, mom, sd_tutorial_needs_toilet, "Now she needs the *bathroom*.#Tap on the blue drop of water!",
     nullptr, point_at_button<HudTarget::bathroom>},
    {tut_bathroom, mom, sd_tutorial_hurry, voice_only},
    {tut_bathroom2, mom, sd_tutorial_bath_time, "Well done! Now it is *bath time*.#Tap the bathtub!", open_the_bathtub},
    {tut_bathroom3, mom, sd_tutorial_rinse, voice_only, nullptr, point_at_shower},
    {tut_bathtub, mom, sd_tutorial_all_clean, "All clean! Let's get her dressed.#Tap on the yellow moon!", nullptr,
     point_at_button<HudTarget::bedroom>},
    {tut_bedroom1, mom, sd_tutorial_bedroom, "This is Pemma's *bedroom*.#Her *toys* and *books* live here."},
    {tut_bedroom1, mom, sd_tutorial_toy, "She wants something to *play* with.#Tap on the toy box!", wish_for_toy,
     point_at<548, 785>, BoxAt::beside_mom},
    {tut_bedroom2, mom, sd_tutorial_tickle, "Oh no, Pemma is sad.#Tap her, and give her some *tickles*!",
     point_at_child},
    {tut_happiness, mom, sd_tutorial_laugh, voice_only},
    {tut_happiness, mom, sd_tutorial_happiness,
     "Some *Happiness Potion* will cheer her up.#Tap the bottle that looks like a heart!", bring_out_potions,
     point_at_potion<210>},
    {tut_bedroom4, child, sd_tutorial_thanks, voice_only},
    {tut_bedroom4, child, sd_tutorial_call_mom, voice_only, wish_for_dress},
    {tut_bedroom4, mom, sd_tutorial_wardrobe, "Let's *dress her up*!#Tap on the pink wardrobe.", point_at<1313, 384>},
    {tut_wardrobe, mom, sd_tutorial_dress, "What a beautiful *dress*!#Can you put it on Pemma?", point_at<1095, 652>},
    {tut_wardrobe2, mom, sd_tutorial_shopping, "Now she wants this dress, too!#Let's go *shopping*. Tap on the map!",
     point_at<1100, 725>, open_the_map},
    {tut_shop1, mom, sd_tutorial_shop, "Here is the shop. Let's buy a *dress*!#Tap the purple one.", let_it_snow},
    {tut_shop2, mom, sd_tutorial_no_coins, "Oh dear!#We do not have enough *Coins*."},
    {tut_shop2, child, sd_tutorial_video, "We could watch a *video*#to get more *Coins*!"},
    {tut_shop2, mom, sd_tutorial_earn_coins,
     "Or we can play, and win some *Coins*!#Let's go to the *Park*. Tap it on the map!", nullptr,
     go_to<Room::worldmap>},
    {tut_park1, mom, sd_tutorial_park, "The park is full of *unlimited fun*!#Tap the ice cream stand.", nullptr,
     wish_for_ice_cream},
    {tut_icecream, child, sd_tutorial_flavours, voice_only},
    {tut_park2, mom, sd_tutorial_favourite, voice_only},
    {tut_park2, mom, sd_tutorial_tired, voice_only, nullptr, point_at_button<HudTarget::bedroom>},
    {tut_bed_sleep, mom, sd_tutorial_bed, "What a sleepy girl!#Tap the *bed* to tuck her in.", point_at<775, 470>},
    {tut_bed_sleep2, mom, sd_tutorial_let_her_sleep,
     "Hush now, let her *sleep*.#You can still *explore* while she dreams."},
    {tut_bed_sleep2, mom, sd_tutorial_dishes, "Let's wash the *dishes*!#Tap on the red apple.", nullptr,
     point_at_button<HudTarget::kitchen>},
    {tut_request_park, mom, sd_tutorial_back_to_park,
     "Thank you, my little helper!#Now let's have some fun at the *park*.", nullptr, go_to<Room::park>},
    {tut_request_bedroom2, mom, sd_tutorial_back_to_pemma,
     "That was fun! Let's go back to *Pemma*.#Tap on the yellow moon!", nullptr, point_at_button<HudTarget::bedroom>},
    {tut_energy_potion, mom, sd_tutorial_still_asleep, voice_only},
    {tut_energy_potion, mom, sd_tutorial_energy, "Let's give her some *Energy Potion*.#Tap the blue bottle!",
     open_inventory, point_at_potion<353>},
    {tut_gave_energy_potion, mom, sd_tutorial_have_fun,
     "*Learn*, *explore*, have *tons of fun* with *Pemma*,#all over her world of *Zindle*!"},
    {tut_gave_energy_potion, child, sd_tutorial_explore,
     "Hooray! *Explore my world* with me.#It is full of *surprises*!", nullptr, finish_tutorial},
};

}  // namespace

// The span points into all_steps, which lasts as long as the program, so it may be kept. Its start
// is the first matching row, but its length counts matches in the whole table. If one of
// tut_shop2's three rows were moved to the end, the span would still be three long and take in the
// first row of tut_park1. A tutorial without rows gives an empty span.
std::span<const TutorialStep> steps_of(Tutorial tutorial) {
  return {std::ranges::find(all_steps, tutorial, &TutorialStep::tutorial),
          static_cast<std::size_t>(std::ranges::count(all_steps, tutorial, &TutorialStep::tutorial))};
}

}  // namespace pemma
