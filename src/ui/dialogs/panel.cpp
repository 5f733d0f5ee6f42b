/*
 * Runs a dialog from its opening to its end, together with the controls that ride on it. Each
 * update grows the panel, or shrinks it once a close or a hand-over has been requested, and the
 * ending waits until the shrinking is done. A close then opens the follow-up or tries to resume
 * the game, calls the kind's closed hook and saves; a hand-over goes straight to the next dialog.
 * Controls copy their place and scale from the panel, which also draws them.
 */
#include "ui/dialogs/panel.h"

#include <algorithm>

#include "assets/ui/dialogs.h"
#include "characters/hands.h"
#include "core/pause.h"
#include "core/save.h"
#include "core/veil.h"
#include "flow/sound.h"
#include "progression/unlock_effect.h"
#include "ui/dialogs/kinds.h"
#include "ui/dialogs/painter.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

constexpr double ray_degrees_per_frame = 0.5 * sf;
constexpr double full_dim = 0.8;
constexpr double pressed_size = 0.95;

bool is_large(DialogType type) { return kind_of(type).size == PanelSize::large; }

}  // namespace

o_gui_panel_external::o_gui_panel_external(Game& owner, DialogType type, DialogContent about)
    : Object(owner, owner.room_box().centre(),
             is_large(type) ? s_gui_external_panel_large : s_gui_external_panel_small),
      Blocker(TapGate::dialog),
      dialog_type(type),
      content(std::move(about)) {
  // The panel must keep updating during a pause, since its own closing is what resumes the game.
  updates_while_paused = true;
  on_pause = OnPause::keep;
  scale = 0;
  // The main loop draws the others at their place in its order.
  visible = kind_of(type).layer == DialogLayer::over_curtain;
  depth = layer::curtain - 1;
  sc_play_sound(game, sd_panel_open);
}

void o_gui_panel_external::created() {
  const DialogKind& kind = kind_of(dialog_type);
  kind.set_up(*this);
  for (const auto& [type, offset] : kind.buttons) sc_create_gui_dialog_button_external(*this, offset, type);
  if (kind.has_exit) sc_create_gui_dialog_exit_button(*this, {is_large(dialog_type) ? 568.0 : 378.0, -337});
}

void o_gui_panel_external::update() {
  item_backray_angle_ -= ray_degrees_per_frame * game.step();
  item_scale_.update(game);

  if (!closing() && !hand_over_) {
    motion_.open(game);
  } else if (motion_.shrink(game)) {
    // If both were requested, closing wins and the hand-over is dropped.
    closing() ? finish_closing() : finish_hand_over();
  }
  scale = motion_.scale();
}

void o_gui_panel_external::draw_gui(Canvas& canvas) { sc_draw_gui_panel_gui(*this, canvas); }

void o_gui_panel_external::destroyed() {
  // Controls hold a reference to their panel, so they must not outlive it.
  for (DialogControl& control : game.each<DialogControl>())
    if (&control.panel == this) control.destroy();
}

void o_gui_panel_external::close(DialogType follow_up) {
  if (closing()) return;
  exit_dialog_ = true;
  transition_to_type_ = follow_up;
}

int o_gui_panel_external::star_cost() const {
  // The energy dialogs come first because their price does not depend on content.item; any other
  // dialog without an item costs 0.
  if (is_one_of(dialog_type, {dlg_out_of_energy, dlg_buy_energy})) return info(Item::energy_potion).price;
  if (!content.item) return 0;
  const ItemInfo& item = info(*content.item);
  // A price in the content overrides the item's own unlock price: 30 there against 50 on the item
  // charges 30.
  return is_one_of(dialog_type, {dlg_locked_item, dlg_unlock_early}) ? content.unlock_price.value_or(item.unlock_price)
                                                                     : item.price;
}

// The order matters. This panel is destroyed first because it blocks the dialog gate that
// follow_up() checks, yet its fields are still read afterwards. Saving comes last, so that it
// takes in what the follow-up and the closed hook have changed.
void o_gui_panel_external::finish_closing() {
  sc_destroy_external_panel();
  follow_up();
  kind_of(dialog_type).closed(*this);
  sc_force_save(game);
}

void o_gui_panel_external::finish_hand_over() {
  // Copied out first, because sc_destroy_external_panel() resets the hand-overs of the open
  // panels.
  const HandOver next = *hand_over_;
  sc_destroy_external_panel();
  sc_create_gui_dialog_external(game, next.type, next.content);
}

void o_gui_panel_external::sc_destroy_external_panel() {
  for (auto& other : game.each<o_gui_panel_external>()) other.hand_over_.reset();
  for (DialogControl& control : game.each<DialogControl>())
    if (control.ends_with_any_dialog) control.destroy();
  destroy();
  reopen_shop(game);
}

void o_gui_panel_external::follow_up() {
  if (transition_to_type_ == dlg_none) {
    // Another dialog, the shop or a screenshot may still be up; the game then stays as it is, and
    // the unlock effect is skipped too.
    if (blocked(game, TapGate::dialog | TapGate::shop | TapGate::screenshot)) return;
    sc_unpause(game);
    if (unlocked_item && content.item) sc_check_unlock_effect(game, *content.item);
  } else if (dialog_type != dlg_insufficient_coins) {
    sc_create_gui_dialog_external(game, transition_to_type_);
  } else if (!blocked(game, TapGate::shop)) {
    // After dlg_insufficient_coins, any follow-up means the shop, whatever type was requested. If
    // the shop gate is already blocked, nothing more opens.
    sc_create_gui_dialog_shop(game);
  }
}

void sc_gui_external_exit(o_gui_panel_external& panel, DialogType follow_up) {
  panel.close(follow_up);
  sc_play_sound(panel.game, sd_gui_woosh);
}

void sc_set_panel_transition(o_gui_panel_external& panel, DialogType type, DialogContent content) {
  // A later call replaces an earlier one, whereas close() keeps its first request.
  panel.hand_over_ = {type, std::move(content)};
}

void sc_draw_gui_panel_gui(const o_gui_panel_external& panel, Canvas& canvas) {
  // The dimming follows the panel's growth: 0.4 at half size, and 0.8 from full size on, even
  // during the overshoot. It never falls below inventory_alpha_value.
  const double dim = std::max(full_dim * std::min(panel.scale.x, 1.0), panel.record.inventory_alpha_value);
  draw_veil(panel.game, canvas, dim);
  if (panel.scale.x == 0) return;
  panel.draw_self(canvas);
  kind_of(panel.dialog_type).draw(PanelPainter(panel, canvas));
  for (const DialogControl& control : panel.game.each<DialogControl>())
    if (&control.panel == &panel) control.draw_face(canvas);
}

DialogControl::DialogControl(Game& owner, o_gui_panel_external& parent, Point offset, Picture shown, double size)
    : Object(owner, parent.pos, shown), panel(parent), relative_(offset), size_(size) {
  updates_while_paused = true;
  on_pause = OnPause::keep;
  // The panel calls draw_face() itself, which keeps the controls above its page.
  visible = false;
  follow_panel();
}

void DialogControl::update() {
  follow_panel();
  const Press::Event event = press_.update(may_press());
  if (event != Press::Event::released_inside && event != Press::Event::missed) return;
  released();
  // The back key may have closed the dialog under a held finger.
  if (event == Press::Event::released_inside && !panel.closing()) tapped();
}

void DialogControl::point_tutorial_hand(Point from_middle, double hand_size, double angle, bool in_sight) {
  const Point fingertip = pos + from_middle * sf;
  const auto& hand = record.gui_hand;
  // Only a hand that points into a dialog is hidden, so one shown elsewhere is left alone. While
  // in sight, it is placed anew just when the fingertip has moved, not on each update.
  if (!in_sight || !panel.settled() || panel.closing()) {
    if (record.show_gui_hand && hand.over_dialogs) sc_hide_gui_hand(game);
  } else if (!record.show_gui_hand || !hand.over_dialogs || hand.start != fingertip) {
    point_into_dialog(game, fingertip, hand_size, angle);
  }
}

void DialogControl::follow_panel() {
  pos = panel.at(relative_);
  // The press state is the one from the previous update, as update() calls this before
  // press_.update().
  scale = size_ * panel.scale.x * (press_.down() ? pressed_size : 1);
}

}  // namespace pemma
