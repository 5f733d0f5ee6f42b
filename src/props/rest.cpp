/*
 * Decides whether she is available for something and, if not, tells the player why.
 */
#include "props/rest.h"

#include "assets/characters/pemma.h"
#include "characters/pemma/pemma.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

bool is_in_bed(const o_pemma& her) {
  // The picture is checked besides the state, so she counts as in bed while either of them says
  // so.
  return her.goto_bed || is_one_of(her.state, {pemma_state_asleep, pemma_state_waking}) ||
         is_one_of(her.picture, {s_pemma_sleep, s_pemma_waking});
}

void ask_for_rest(Game& game) {
  if (!refuse_without_energy(game)) sc_create_gui_dialog_external(game, dlg_must_rest);
}

bool refuse_unless_up(Game& game, const o_pemma* her) {
  // A null `her` is refused like a sleeping one.
  if (her && !is_in_bed(*her) && !her->sleepy()) return false;
  ask_for_rest(game);
  return true;
}

}  // namespace pemma
