/*
 * Paints the dialogs about items, coins and energy. The item pages take their subject from the
 * panel's content, where a picture or level given there outranks the item's own; the others show
 * fixed art and wording. These functions change nothing in the game, and their buttons come from
 * the dialog table.
 */
#include <algorithm>

#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "core/larder.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

constexpr Point item_spot{-255, 30};
constexpr Point prize_spot{115, -20};

// With neither a picture nor an item the empty picture comes back, so info is never asked about a
// missing item.
Picture picture_of(const DialogContent& content) {
  return content.picture || !content.item ? content.picture : info(*content.item).picture;
}

/// Brings a picture's longer side to a length in design units, whatever size it was drawn for.
double fitting_scale(const PanelPainter& paint, Picture picture, double length) {
  const Box& box = paint.game.library.box(picture);
  // The floor of 1 keeps an empty box from dividing by zero. A 640 by 400 picture with length 320
  // gets 0.5 * sf.
  return length * sf / std::max({box.width(), box.height(), 1.0});
}

std::string level_required(const DialogContent& content) {
  // value_or has the item's level worked out even when the content brings one, so the item must be
  // tested first.
  return content.item ? std::to_string(content.level.value_or(info(*content.item).level)) : "";
}

void draw_prize_beside_child(const PanelPainter& paint, Picture prize, Picture child) {
  // The child comes second, so it lies over the prize where they meet.
  paint.prize(prize, prize_spot);
  paint.child(child);
}

}  // namespace

// dlg_buy_item
void sc_draw_gui_dialog_type0(const PanelPainter& paint) {
  const DialogContent& content = paint.panel.content;
  const Picture picture = picture_of(content);
  paint.prize(picture, item_spot, {.frame = content.frame, .scale = fitting_scale(paint, picture, 320)});
  if (content.item) paint.title(info(*content.item).name);
}

// dlg_locked_item
void sc_draw_gui_dialog_type1(const PanelPainter& paint) {
  // Starts from the buying page, item name included, and adds the level below the picture.
  sc_draw_gui_dialog_type0(paint);
  paint.title("LOCKED UNTIL LEVEL " + level_required(paint.panel.content), 0.8, {item_spot.x, 285});
}

// dlg_how_to_make
void sc_draw_gui_dialog_type2(const PanelPainter& paint) {
  constexpr Point plate{234, 16};
  const DialogContent& content = paint.panel.content;
  paint.title("HOW TO MAKE");
  paint.rays(plate);
  paint.picture(s_gui_external_hand_plate, plate);
  // food_row is asked about food alone; an item of another tab leaves the plate empty.
  if (content.item && tab_of(*content.item) == Tab::food) {
    const Picture food = picture_of(content);
    const PlateSpot& spot = food_row(*content.item).plate;
    // The offset counts from the same origin as the plate's spot, not from the plate. A spot size
    // of 0.5 brings the picture's longer side to 120.
    paint.picture(food, spot.offset, {.frame = content.frame, .scale = spot.size * fitting_scale(paint, food, 240)});
  }
  paint.picture(s_gui_external_fridge_oven, {-310, 20});
  paint.picture(s_gui_external_arrow, {-7, 134});
}

// dlg_insufficient_coins
void sc_draw_gui_dialog_type6(const PanelPainter& paint) {
  draw_prize_beside_child(paint, s_gui_external_coin_big, s_gui_external_no_coins_pemma);
  paint.title("Insufficient Coins!");
}

// dlg_all_unlocked
void sc_draw_gui_dialog_type7(const PanelPainter& paint) {
  paint.prize(s_gui_external_house, {115, 70});
  paint.child(s_gui_external_house_pemma);
  paint.title("CONGRATULATIONS, YOU HAVE#UNLOCKED EVERYTHING!", 0.7, {-6, -287});
}

// dlg_unlock_early
void sc_draw_gui_dialog_type8(const PanelPainter& paint) {
  constexpr Point lock{40, -60};
  paint.child(s_gui_external_house_pemma);
  paint.title("THIS ITEM IS LOCKED#UNTIL LEVEL", 0.7, {0, -287});
  // The padlock and the level beside it pulse together.
  const double pulse = paint.panel.item_scale();
  paint.picture(s_gui_lock, lock, {.scale = 1.6 * pulse});
  paint.title(level_required(paint.panel.content), 1.9 * pulse, lock + Point{150, 8});
  paint.title("CAN'T WAIT?", 0.8, {100, 110});
}

// dlg_out_of_energy
void sc_draw_gui_dialog_type14(const PanelPainter& paint) {
  draw_prize_beside_child(paint, s_gui_external_energy_potion, s_gui_external_no_coins_pemma);
  paint.title("OUT OF ENERGY!");
}

// dlg_buy_energy
void sc_draw_gui_dialog_type16(const PanelPainter& paint) {
  draw_prize_beside_child(paint, s_gui_external_energy_potion, s_gui_external_house_pemma);
  paint.title("BUY MORE ENERGY!");
}

}  // namespace pemma
