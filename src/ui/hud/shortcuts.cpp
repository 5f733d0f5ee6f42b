/*
 * Takes the player from a HUD button to its room. shortcut_of finds the button's row in a constant
 * table, and the row's follow() weighs the tutorial and the pool's ownership before it changes
 * rooms. The small rule functions fill the table's last two columns and read the record afresh at
 * each call, so no state is kept here.
 */
#include "ui/hud/shortcuts.h"

#include <algorithm>

#include "assets/sounds.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

bool has_needed_the_toilet(const Game& game) { return game.record._tutorial_request_toilet; }
bool has_had_a_bath(const Game& game) { return game.record._tutorial_bath_completed; }
bool owns_the_pool(const Game& game) { return owns(game, Item::swimming_pool); }

bool never(const Game& /*game*/) { return false; }

bool dishes_wait(const Game& game) {
  return game.record._tutorial_part2_sleep && !game.record._tutorial_sink_sleep && game.room() != Room::sink;
}

bool toilet_waits(const Game& game) { return has_needed_the_toilet(game) && !game.record._tutorial_toilet; }

bool bedroom_waits(const Game& game) {
  const Record& record = game.record;
  // Three separate stretches, each opened by its first flag and closed by its second.
  return (record._tutorial_bath_completed && !record._tutorial_toy) ||
         (record._tutorial_part2_park && !record._tutorial_sleep_bed) ||
         (record._tutorial_request_bedroom2 && !record._tutorial_request_energy);
}

// The last two rules are independent: the living room's padlock rule is met once the toilet was
// needed, yet with `never` beside it the tutorial makes no exception for that button.
constexpr std::array<Shortcut, 5> shortcuts{{
    {HudButton::kitchen, Room::kitchen, need_hunger, "Clicked on Kitchen button", has_needed_the_toilet, dishes_wait},
    {HudButton::bathroom, Room::bathroom, need_hygiene, "Clicked on Bathroom button", has_needed_the_toilet,
     toilet_waits},
    {HudButton::living, Room::living, need_environment, "Clicked on Living button", has_needed_the_toilet, never},
    {HudButton::bedroom, Room::bedroom, need_tiredness, "Clicked on Bedroom button", has_had_a_bath, bedroom_waits},
    {HudButton::pool, Room::pool, need_fun, "Clicked on Pool button", owns_the_pool, never},
}};

void offer_the_pool(Game& game) {
  sc_flurry(game,
            is_unlocked(game, Item::swimming_pool) ? "Tried to buy Pool from GUI" : "Tried to unlock Pool from GUI");
  offer_unless_owned(game, Item::swimming_pool);
}

}  // namespace

void Shortcut::follow(Game& game) const {
  if (game.room() == room) return;
  // The refusal is not even asked for when the tutorial leads to this room.
  if (!tutorial_leads_there(game) && refuse_during_tutorial(game)) return;
  // The pool plays neither of these sounds, and until it is owned the tap ends in an offer, not a
  // transition.
  if (room != Room::pool) {
    sc_play_sound(game, game.random.pick({sd_go_to, sd_go_to2}));
  } else if (!owns_the_pool(game)) {
    return offer_the_pool(game);
  }
  sc_flurry(game, event);
  sc_goto_room(game, room);
}

const Shortcut* shortcut_of(HudButton button) {
  const auto* found = std::ranges::find(shortcuts, button, &Shortcut::button);
  // The pointer leads into the constant table, so it stays valid for the whole run.
  return found == shortcuts.end() ? nullptr : found;
}

}  // namespace pemma
