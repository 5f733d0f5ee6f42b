#include "outdoors/booth.h"

#include "characters/pemma/pemma.h"
#include "core/badges.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

Booth::Booth(Game& owner, Point at, Picture shown, bool& used, TapGate gives_way_to)
    : Entrance(owner, at, shown, used, {.gives_way_to = gives_way_to, .highlight = 0.4, .reach = 2}) {}

void Booth::start_game(Room room, Request request) { enter(room, record._can_play ? cheer() : Sound{}, request); }

bool Booth::refuse_unless_rested() {
  const auto* her = game.first<o_pemma>();
  const bool awake = her && !her->asleep();
  // At the pool she is the swimmer, whatever pose she left the house in.
  const bool nodding_off = awake && her->sleepy() && game.room() == Room::park;
  if (awake && !nodding_off && record._energy_amount > 0) return false;

  const bool potion_helps = game.tutorial_finished() && (awake || !record._can_play);
  sc_create_gui_dialog_external(game, potion_helps ? dlg_out_of_energy : dlg_must_rest);
  return true;
}

void draw_energy_warning(const Game& game, Canvas& canvas, Point at) {
  if (game.record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, at);
}

}  // namespace pemma
