/*
 * Runs a fixed sequence on leaving a room: pay what is open, let the place clean up, clear what
 * was shown, then save. The save comes near the end so that it holds the results of the steps
 * before it.
 */
#include "app/settlement.h"

#include "characters/characters.h"
#include "characters/hands.h"
#include "core/energy.h"
#include "core/game.h"
#include "core/place.h"
#include "core/save.h"
#include "progression/progression.h"
#include "progression/rewards.h"
#include "render/render.h"
#include "tutorial/narrator.h"
#include "ui/hud/cauldron.h"
#include "ui/hud/hud.h"
#include "ui/levelup_panel.h"

namespace pemma {

void settle_room(Game& game) {
  Record& record = game.record;

  settle_cauldron(game);
  pay_open_level_up(game);
  game.place().leave(game);
  if (record.skip_story) sc_save_variable_ini(game, "stats", "played", 1);
  sc_check_challenge_condition(game);

  game.effects.clear();
  game.view.reset();
  reset_hud(game);
  record.show_gui_hand = false;
  forget_tutorial_pointer(game);
  record.mom_cooldown = -1;
  // The toy and its experience survive only a move to the bedroom.
  if (record._next_room != Room::bedroom) {
    record.toy_sprite.reset();
    record.toy_exp = 0;
  }
  put_child_away(game);
  sc_check_energy_drain(game);

  remove_narrator(game);
  if (record.skip_tutorial) {
    sc_skip_tutorial(game);
    record.skip_tutorial = false;
    // Set after the skip, so this value stands whatever the skip did to it. On this path
    // _previous_room is not updated here.
    record._experience = 1;
  } else {
    record._previous_room = game.room();
  }
  settle_flying_rewards(game);
  sc_force_save(game);
  cancel_thunder(game);
}

}  // namespace pemma
