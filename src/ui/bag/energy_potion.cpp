/*
 * Runs the potion shortcut in the top bar, from its appearance to the sip that ends it. Its update
 * removes it once the child can play; until then it sets the fade and the glow and listens for a
 * press, which opens an offer, sounds a refusal or leads to give_energy_potion. The bag's own
 * energy potion calls that function too, so both routes spend, refill and clear the shortcut
 * alike. The object is created invisible and gets its picture from sc_draw_gui_energy_potion.
 */
#include "ui/bag/energy_potion.h"

#include "assets/economy/inventory.h"
#include "core/child.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "economy/buying.h"
#include "flow/sound.h"
#include "ui/bag/quick_use.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// The potion that floats beside the energy counter while the child sleeps.
class o_gui_energy_potion : public Object {
 public:
  explicit o_gui_energy_potion(Game& owner) : Object(owner, owner.at_design(1029, 46), s_gui_energy_potion) {
    persistent = true;
    visible = false;
    scale = 0.8 * sf;
    angle = -12 * sf;
    sc_play_sound(game, sd_gui_woosh);
  }

  void update() override {
    if (record._can_play) return destroy();
    if (is_front_end(game.room())) return;

    // The top bar does not show it during a mini game.
    const bool shown = record.mini_game == game_none;
    approach(glow_, 0, 0.05);
    if (shown && every(game, steps_, 300)) glow_ = 1;
    approach(alpha, blocked(game, TapGate::narrator) ? 0.1 : 1, 0.1);
    // Takes a press only at full opacity, so a tap while the narrator gate has it faded, or before
    // alpha is back at 1, does nothing.
    if (press_.released_inside(shown && alpha == 1)) use();
  }

  void draw_face(Canvas& canvas) const {
    draw_with_drop_shadow(*this, canvas);
    if (glow_ > 0) draw_highlight(canvas, glow_ * alpha);
  }

 private:
  void use() {
    if (offer_unless_owned(game, Item::energy_potion)) return;
    // Reached only with a potion in stock. At full energy the potion is kept.
    if (record._energy_amount < Record::_max_energy) {
      give_energy_potion(game);
    } else {
      sc_play_sound(game, sd_refusal);
    }
  }

  Press press_{*this, quick_use_press(TapGate::balloons)};
  double glow_ = 0;
  double steps_ = 0;
};

}  // namespace

void give_energy_potion(Game& game) {
  drink_energy_potion(game);
  sc_set_refresh_stats(game, Item::energy_potion);
  remove_energy_potion_shortcut(game);
  refill_child(game);
}

void show_energy_potion_shortcut(Game& game) {
  if (!game.exists<o_gui_energy_potion>()) game.create<o_gui_energy_potion>();
}

void remove_energy_potion_shortcut(Game& game) { game.destroy_all<o_gui_energy_potion>(); }

void sc_draw_gui_energy_potion(const Game& game, Canvas& canvas) {
  if (const auto* potion = game.first<o_gui_energy_potion>()) potion->draw_face(canvas);
}

}  // namespace pemma
