/*
 * Runs the two "+" signs as press-and-release buttons and draws them with their padlocks. A sign
 * has no object of its own: a table gives its place and action, and its scale in the game's record
 * doubles as its pressed state. Updating writes that scale and drawing reads it.
 */
#include "ui/hud/plus_signs.h"

#include "assets/sounds.h"
#include "assets/ui/hud.h"
#include "core/badges.h"
#include "core/controls/tap_gate.h"
#include "core/main_loop.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/unlock_effect.h"
#include "services/analytics.h"
#include "ui/bag/quick_use.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/hud.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

void offer_coins(Game& game) {
  sc_flurry(game, "Clicked on GUI plus, to buy Coins");
  sc_create_gui_dialog_shop(game);
}

void offer_energy(Game& game) {
  // With the stock at max_owned, a message takes the place of the offer.
  if (owned(game, Item::energy_potion) >= max_owned) return tell_player(game, std::string(energy_is_full_text));
  sc_flurry(game, "Clicked on GUI plus, to buy Energy");
  sc_create_gui_dialog_external(game, dlg_buy_energy, {.item = Item::energy_potion});
}

/// In the design space.
struct PlusSign {
  Point spot;
  Box area;
  double HudMotion::*size;
  void (*act)(Game&);

  Point padlock() const { return spot + Point{-15, 17}; }
};

// In the order of Plus, whose values index this table.
constexpr std::array<PlusSign, 2> plus_signs{{
    {{627, 50}, {589, 13, 663, 82}, &HudMotion::coin_plus_scale, offer_coins},
    {{863, 50}, {829, 13, 899, 82}, &HudMotion::energy_plus_scale, offer_energy},
}};

constexpr double padlock_size = 0.5;
constexpr double pressed_size = 0.95;

bool takes_a_press(const Game& game) {
  // The inventory is taken out of the gate, so an open one does not stop a press.
  constexpr TapGate gate = (TapGate::room | TapGate::screenshot) - TapGate::inventory;
  return !sc_is_in_minigame(game) && !is_front_end(game.room()) && !blocked(game, gate);
}

}  // namespace

void update_plus_signs(Game& game) {
  for (const PlusSign& sign : plus_signs) {
    double& size = game.record.*sign.size;
    const bool pointed_at = game.at_design(sign.area).contains(game.input.screen_pointer);
    // The exact comparison works because a press stores this very constant. Dragging off the sign
    // cancels the press, and coming back needs a new one.
    if (size == pressed_size) {
      if (game.input.held && pointed_at) continue;
      size = 1;
      // While the curtain moves the press still ends, but without its action.
      if (pointed_at && game.curtain_idle()) sign.act(game);
    } else if (game.input.pressed && pointed_at && takes_a_press(game) && !refuse_during_tutorial(game)) {
      size = pressed_size;
      sc_play_sound(game, sd_click);
    }
  }
}

void draw_plus_sign(const Game& game, Canvas& canvas, Plus which) {
  const PlusSign& sign = plus_signs.at(static_cast<std::size_t>(which));
  const double alpha = game.record.gui_alpha;
  canvas.draw(s_hud_plus_sign, game.at_design(sign.spot), {.scale = game.record.*sign.size * sf, .alpha = alpha});
  if (!game.tutorial_finished()) draw_padlock(canvas, game.at_design(sign.padlock()), padlock_size, alpha);
}

void puff_plus_padlocks(Game& game) {
  // The puffs belong to MainLoop, and draw_plus_puffs has to look them up under the same owner.
  if (const auto* owner = game.first<MainLoop>())
    for (const PlusSign& sign : plus_signs)
      sc_create_unlock_effect(game, game.at_design(sign.padlock()), padlock_size, *owner);
}

void draw_plus_puffs(const Game& game, Canvas& canvas) {
  if (const auto* owner = game.first<MainLoop>()) sc_draw_unlock_effect(game, canvas, *owner, game.record.gui_alpha);
}

}  // namespace pemma
