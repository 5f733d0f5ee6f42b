/*
 * Sets up the bedroom when it is entered and supplies its drawing layers. sc_initialise_bedroom()
 * creates the props, lays the child in bed if she belongs there and lets the narrator carry the
 * tutorial on; the drawing functions paint the view, the backdrop and the overlays. add_bedroom()
 * hands them over as one entry in the table of places. The flags in the saved record decide where
 * the hand points, what is narrated and, together with the child's own state, whether she lies
 * down.
 */
#include "rooms/house/bedroom/bedroom.h"

#include "assets/render/scenery.h"
#include "assets/rooms/house/bedroom.h"
#include "assets/rooms/house/signs.h"
#include "assets/rooms/house/toys.h"
#include "characters/cat/cat.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/save.h"
#include "render/scenery.h"
#include "rooms/house/bedroom/furniture.h"
#include "rooms/house/toys/play_toys.h"
#include "rooms/house/toys/toy_box.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"
#include "ui/hud/activity_bar.h"

namespace pemma {
namespace {

/// During the tutorial, the screen hand shows the way on.
void point_onwards(Game& game) {
  // A branch matches while one step is done and its follow-up is not. With the initial shop behind
  // her, _tutorial_part2_sleep set and _tutorial_sink_sleep still unset, the hand points at the
  // kitchen.
  const Record& done = game.record;
  if (done._tutorial_initial_dress && !done._tutorial_initial_shop) {
    point_at_hud(game, HudTarget::map);
  } else if (done._tutorial_part2_sleep && !done._tutorial_sink_sleep) {
    point_at_hud(game, HudTarget::kitchen);
  } else if (done._tutorial_sink_sleep && !done._tutorial_played_balloon) {
    point_at_hud(game, HudTarget::map);
  }
}

// During the tutorial _can_play can be false before she has been sent to bed, so it counts only
// together with _tutorial_part2_sleep, which the bed marks on that tap. Afterwards one of the four
// signs is enough.
bool belongs_in_bed(const o_pemma& her) {
  const Record& record = her.record;
  if (!her.game.tutorial_finished()) return !record._can_play && record._tutorial_part2_sleep;
  return her.asleep() || her.goto_bed || her.must_sleep || !record._can_play;
}

void receive_child(o_pemma& her) {
  Game& game = her.game;
  if (!game.tutorial_finished() && her.record._tutorial_toy && !her.record._tutorial_boo)
    game.create<o_gui_hand>(her.touch_spot(), hand_touch_pemma);
  if (!belongs_in_bed(her)) return;
  her.lie_in_bed();
  // At a factor of 1 this is 0.602 + 0.1, or about 0.70.
  her.scale = 870.0 / 1445 + 0.1 * factor;
  // She is lying there already, so the request that a tap on the bed raises is withdrawn.
  her.goto_bed = false;
  sc_force_save(game);
}

// Only the narrator opens the inventory for the two potions, so she comes again until each has been given.
void narrate(Game& game, const Object& bed) {
  Record& record = game.record;
  // At most one narration starts in a visit. The two potion branches do not mark the flags they
  // test and can match again next time; the other two mark theirs done and match once.
  if (!record._tutorial_bedroom) {
    sc_create_tutorial(game, tut_bedroom1, 1);
    mark_done(game, record._tutorial_bedroom);
  } else if (record._tutorial_boo && !record._tutorial_happiness_potion) {
    sc_create_tutorial(game, tut_happiness, 1);
  } else if (record._tutorial_part2_park && !record._tutorial_sleep_bed) {
    sc_create_tutorial(game, tut_bed_sleep);
    mark_done(game, record._tutorial_sleep_bed);
    sc_create_unlock_effect(game, bed.pos, 0.8, bed);
  } else if (record._tutorial_request_bedroom2 && !game.tutorial_finished()) {
    sc_create_tutorial(game, tut_energy_potion, 1);
    mark_done(game, record._tutorial_request_energy);
  }
}

void sc_initialise_bedroom(Game& game) {
  point_onwards(game);
  if (!is_one_of(game.record._previous_room, {Room::book, Room::wardrobe})) sc_flurry(game, "Entered 'Bedroom' room");
  create_toy_box(game);
  // The bed's constructor reads _tutorial_sleep_bed before narrate() marks it, so on the visit
  // that unlocks the bed the constructor places no pointing hand. narrate() also needs the bed
  // itself, to put the unlock effect on it.
  const Object& bed = create_bed(game);
  create_bedroom_entrances(game);
  create_lamp(game);
  create_bedroom_seat(game);
  create_candy_jar(game);
  if (auto* her = game.first<o_pemma>()) receive_child(*her);
  create_cat_things(game);
  narrate(game, bed);
}

void draw_view(Game& game, Canvas& canvas) {
  if (game.narrow()) return;
  sc_draw_land(game, canvas, s_land_bedroom, game.at_design(1788, 314));
  draw_weather(game, canvas);
}

void draw_room(Game& game, Canvas& canvas) {
  const Point window = game.at_factor(2284, 112) + Point{game.narrow() ? 12 * sf : 0, 0};
  draw_backdrop(game, canvas, b_bedroom);
  draw_backdrop(game, canvas, b_bedroom_wardrobe);
  canvas.draw(s_bedroom_bookshelf, game.at_factor(744, 413));
  canvas.draw(s_bedroom_top_light, game.at_factor(1365, 57));
  canvas.draw(s_bedroom_window_frame, window);
  canvas.draw(s_bedroom_window, window);
  canvas.draw(s_bedroom_desk, game.at_factor(1995, 852));
}

void draw_sleep_bar(const Game& game, Canvas& canvas) {
  const auto* her = game.first<o_pemma>();
  const auto* bed = game.first<ChildsBed>();
  const double rested = game.record._mood[need_tiredness].level;
  if (!her || !bed || !her->asleep() || rested >= 1 || !game.record._can_play) return;
  // The bar takes her alpha, so it fades along with her.
  sc_draw_activity_progress(game, canvas, {.label = "Sleep", .current = rested, .alpha = her->alpha},
                            bar_from_corner(game, bed->body.pos - Point{41, 113} * sf));
}

void draw_overlays(Game& game, Canvas& canvas) {
  draw_sleep_bar(game, canvas);
  draw_carried_candy(game, canvas);
  draw_dragged_cat_ball(game, canvas);
}

}  // namespace

void add_bedroom(Places& places) {
  places[Room::bedroom] = {.folders = {folder_rooms_house_bedroom, folder_rooms_house_toys, folder_rooms_house_signs},
                           .set_up = sc_initialise_bedroom,
                           .behind_backdrop = draw_view,
                           .backdrop = draw_room,
                           .with_child = draw_play_toys,
                           .over_tint = draw_darkness,
                           .overlays = draw_overlays};
}

}  // namespace pemma
