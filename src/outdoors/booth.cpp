/*
 * Starts a stall's mini game with a cheer if the child can still play and without a sound
 * otherwise, and draws the no-energy icon once the energy is at zero or below.
 */
#include "outdoors/booth.h"

#include "characters/pemma/pemma.h"
#include "core/badges.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

Booth::Booth(Game& owner, Point at, Picture shown, bool& used, TapGate gives_way_to)
    : Entrance(owner, at, shown, used,
               {.gives_way_to = gives_way_to, .highlight = 0.4, .reach = 2, .rest = Rest::fresh}) {}

void Booth::start_game(Room room, Request request) { enter(room, record._can_play ? cheer() : Sound{}, request); }

void draw_energy_warning(const Game& game, Canvas& canvas, Point at) {
  if (game.record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, at);
}

}  // namespace pemma
