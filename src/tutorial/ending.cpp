/*
 * Ends the guided first play, either after its last line or by the player's skip, and both ways
 * meet in begin_free_play(). The button itself only raises a flag in the record and reloads the
 * room; the real work of a skip is in sc_skip_tutorial(), which marks the whole route as done.
 */
#include "tutorial/ending.h"

#include "assets/tutorial/lines.h"
#include "core/controls/press.h"
#include "core/energy.h"
#include "core/save.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "progression/challenges.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"
#include "ui/hud/controls.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

/// Every flag that the guided first play raises on its way.
constexpr bool Record::*route_flags[]{
    &Record::_tutorial_worldmap,         &Record::_tutorial_living,
    &Record::_tutorial_request_sofa,     &Record::_tutorial_request_kitchen,
    &Record::_tutorial_kitchen,          &Record::_tutorial_feed,
    &Record::_tutorial_request_toilet,   &Record::_tutorial_bathroom,
    &Record::_tutorial_toilet,           &Record::_tutorial_bathed,
    &Record::_tutorial_bath_completed,   &Record::_tutorial_bedroom,
    &Record::_tutorial_request_toy,      &Record::_tutorial_toy,
    &Record::_tutorial_pemma_touch,      &Record::_tutorial_boo,
    &Record::_tutorial_happiness_potion, &Record::_tutorial_request_wardrobe,
    &Record::_tutorial_request_dress,    &Record::_tutorial_initial_dress,
    &Record::_tutorial_initial_shop,     &Record::_tutorial_shop_tab,
    &Record::_tutorial_initial_park,     &Record::_tutorial_request_icecream,
    &Record::_tutorial_initial_icecream, &Record::_tutorial_part2_park,
    &Record::_tutorial_sleep_bed,        &Record::_tutorial_part2_sleep,
    &Record::_tutorial_sink_sleep,       &Record::_tutorial_request_park,
    &Record::_tutorial_played_balloon,   &Record::_tutorial_request_bedroom2,
    &Record::_tutorial_request_energy,   &Record::_tutorial_gave_energy,
};

/// The "Skip Tutorial" button. It asks for the same room again, and the skip happens behind the curtain.
class o_skip_tutorial : public SkipButton {
 public:
  explicit o_skip_tutorial(Game& owner) : SkipButton(owner, {owner.room_size.x / 2, 163 * sf}) { scale = 0.8 * sf; }

  void update() override {
    if (game.tutorial_finished()) return destroy();
    // Cancelling drops a press already begun, so it cannot count as a tap later on.
    if (is_one_of(game.room(), {Room::shop, Room::sink})) return press_.cancel();
    if (!press_.released_inside(record.mini_game == game_none)) return;
    sc_play_sound(game, sd_unlock);
    sc_flurry(game, "Skipped the Tutorial");
    // The flag has to be up before the room is asked for again, or the reload would be an ordinary
    // one.
    record.skip_tutorial = true;
    sc_goto_room(game, game.room());
  }

 private:
  Press press_{*this,
               {.gate = TapGate::room | TapGate::child,
                .reach = 2 * factor,
                .on_screen = true,
                .shrinks = true,
                .slide_off_cancels = true}};
};

// The button is removed here as well as in its own update(), so neither way out leaves it
// standing.
void begin_free_play(Game& game) {
  sc_save_variable_ini(game, "tutorial_stars", "completed", 1);
  create_edge_buttons(game);
  game.destroy_all<o_skip_tutorial>();
}

}  // namespace

void create_skip_button(Game& game) {
  // At most one button exists, however often this is called.
  if (!game.tutorial_finished() && !game.exists<o_skip_tutorial>()) game.create<o_skip_tutorial>();
}

void sc_skip_tutorial(Game& game) {
  game.audio.unload(folder_tutorial_lines);
  // The table holds pointers to members, so mark_done() gets the record's own field. A flag
  // missing from the table would stay unset after a skip.
  for (const auto flag : route_flags) mark_done(game, game.record.*flag);
  fill_energy(game);
  draw_first_challenges(game);
  begin_free_play(game);
}

void finish_tutorial(Game& game) {
  sc_flurry(game, "Completed the tutorial");
  begin_free_play(game);
  // A skip does not set this; it fills the energy and draws the first challenges instead.
  game.record._experience = 1;
}

}  // namespace pemma
