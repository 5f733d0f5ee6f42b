/*
 * Sets up the bathroom on entry and settles the child's state on leaving. Setting up places the
 * entrances, the mop, the toilet and the puddles, then adjusts the child and the tutorial to what
 * the record says. The record carries everything between visits, so the order of reading and
 * marking its flags matters.
 */
#include "rooms/bathroom/room/bathroom.h"

#include "assets/rooms/bathroom/room.h"
#include "assets/rooms/house/signs.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/save.h"
#include "progression/unlock_effect.h"
#include "render/scenery.h"
#include "rooms/bathroom/room/entrances.h"
#include "rooms/bathroom/room/mop.h"
#include "rooms/bathroom/room/puddles.h"
#include "rooms/bathroom/room/toilet.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"

namespace pemma {
namespace {

/// Between two steps of the tutorial, the hand points at the button that leads to the later one.
struct NextStep {
  // A step applies while done is set and waiting is not.
  bool Record::*done;
  bool Record::*waiting;
  HudTarget button;
};

constexpr NextStep next_steps[] = {
    {&Record::_tutorial_bath_completed, &Record::_tutorial_bedroom, HudTarget::bedroom},
    {&Record::_tutorial_initial_dress, &Record::_tutorial_initial_shop, HudTarget::map},
    {&Record::_tutorial_part2_park, &Record::_tutorial_sleep_bed, HudTarget::bedroom},
    {&Record::_tutorial_part2_sleep, &Record::_tutorial_sink_sleep, HudTarget::kitchen},
    {&Record::_tutorial_sink_sleep, &Record::_tutorial_played_balloon, HudTarget::map},
};

// The first row that applies wins, and later rows are not looked at, so the table has to stay in
// the order of the tutorial.
void point_to_next_step(Game& game) {
  for (const NextStep& step : next_steps)
    if (game.record.*step.done && !(game.record.*step.waiting)) return point_at_hud(game, step.button);
}

// Must follow the creation of the toilet, whose constructor adds a hand of its own if
// _tutorial_bathroom is already set. Marking it here, afterwards, keeps the first visit to a
// single hand.
void introduce_toilet(Game& game, const o_bathroom_toilet_shadow& toilet) {
  sc_create_tutorial(game, tut_bathroom);
  mark_done(game, game.record._tutorial_bathroom);
  sc_create_unlock_effect(game, toilet.pos, 0.8, toilet);
  sc_create_gui_tutorial(game, game.at_design(o_bathroom_toilet_shadow::hand_spot));
}

void sc_initialise_bathroom(Game& game) {
  const Record& record = game.record;
  point_to_next_step(game);
  if (!is_one_of(record._previous_room, {Room::bathtub, Room::mirror})) sc_flurry(game, "Entered 'Bathroom' room");

  create_bathroom_entrances(game);
  game.create<o_bathroom_mop>(game.at_design(608, 500));
  const auto& toilet = game.create<o_bathroom_toilet_shadow>(game.at_factor(1059, 680));
  sc_spawn_bathroom_water(game);

  // leave_bathroom() clears _bathed, so a bath cheers her up for one visit.
  if (auto* child = game.first<o_pemma>(); child && record._bathed && record._can_play)
    child->state = pemma_state_happy;
  if (!record._tutorial_bathroom) introduce_toilet(game, toilet);
}

// Leaving while she sits there would cut the toilet short, so her hygiene is filled here at once.
void leave_bathroom(Game& game) {
  if (const auto* child = game.first<o_pemma>(); child && child->sits_on_toilet())
    game.record._mood[need_hygiene].level = 1;
  game.record._bathed = false;
}

}  // namespace

Place bathroom_place() {
  return {.folders = {folder_rooms_bathroom_room, folder_rooms_house_signs},
          .set_up = sc_initialise_bathroom,
          .leave = leave_bathroom,
          .backdrop = whole_picture<b_bathroom>,
          .overlays = draw_washing_overlays};
}

}  // namespace pemma
