/*
 * Shows a scrolling list of ingredients in a clipped window and turns a press on a row into
 * loading the machine or opening an offer. The panel owns the scroll handle; each update it reads
 * the handle's fraction and places the rows from it. Rows handle their own presses but are drawn
 * by the panel, so that the window can cut them off. The list description supplies the pictures,
 * the wording and the optional tutorial rules.
 */
#include "rooms/kitchen/ingredients/panel.h"

#include <string>

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/badges.h"
#include "core/text.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "rooms/kitchen/ingredients/machine.h"
#include "rooms/kitchen/rooms.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

// In the design space.
constexpr Point centre{1375, 636};
// Works out at (1176, 333).
constexpr Point window_corner = centre + Point{-199, -303};
constexpr Point handle_top = centre + Point{160, -248};
constexpr Point first_button = centre + Point{-59, -32};
constexpr double window_width = 255;
// 333 + 679 + 15 = 1027 design units.
constexpr double lowest_button_edge = window_corner.y + 679 + 15;
constexpr double handle_travel = 576;
constexpr double row_pitch = 343;
/// How far below the first row's start the last row ends its scroll.
constexpr double last_row_overshoot = 4;

constexpr double padlock_size = 0.45;

TextStyle lettering(double size, Colour colour = colour::white) {
  return {.font = f_panel_title, .scale = size * sf, .colour = colour};
}

}  // namespace

IngredientRow::IngredientRow(Game& owner, const IngredientList& list, Item shown)
    : Object(owner, {}, list.button),
      item(shown),
      list_(list),
      press_(*this, {.gate = close_up_gate, .shrinks = true}) {
  scale = sf;
  // The panel draws the row through its window instead.
  visible = false;
}

void IngredientRow::update() {
  const Press::Event event = press_.update(within_window());
  // A barred row refuses on whatever event ends up here, while a free one acts only when released
  // inside.
  if (event == Press::Event::none || event == Press::Event::began) return;
  if (barred()) {
    sc_play_sound(game, sd_refusal);
  } else if (event == Press::Event::released_inside) {
    act();
  }
}

bool IngredientRow::within_window() const {
  // The whole button has to lie between the limits. With a top margin of 25 its top must be below
  // 333 - 25 = 308 design units.
  return box().top > (window_corner.y - list_.top_margin) * sf && box().bottom < lowest_button_edge * sf;
}

void IngredientRow::act() {
  // Needs a machine in the room, as the pointer is used untested. An item that is locked or used
  // up leads to the offer dialog.
  if (is_unlocked(game, item) && owns(game, item)) return game.first<KitchenMachine>()->load(item);
  sc_create_gui_dialog_external(game, list_offer_for(game, item), {.item = item});
}

void IngredientRow::draw_in_list(Canvas& canvas) const {
  const bool locked = !is_unlocked(game, item);
  const auto above = [&](double height) { return pos - Point{0, height * sf}; };
  canvas.draw(list_.card, above(100), {.scale = sf});
  // A locked item's picture sits 24 units higher, which leaves room for the level text below it.
  canvas.draw(list_.items, above(locked ? 100 : 76), {.frame = index_of(item), .scale = sf});
  draw_button(canvas);
  if (locked) canvas.text("Level " + std::to_string(info(item).level), above(54), lettering(0.5, berry));
  if (locked || shows_bar()) draw_padlock(canvas, pos - Point{86, 27} * sf, padlock_size * scale.x / sf);
  draw_count(canvas);
}

void IngredientRow::draw_button(Canvas& canvas) const {
  // 1 at rest, where the scale is sf; it follows the button as a press shrinks it, so the
  // lettering and coin shrink too.
  const double pressed = scale.x / sf;
  const auto priced = [&](const char* verb, int price, double size, Colour colour, double coin) {
    return ButtonLabel{
        verb + std::to_string(price), lettering(size * pressed, colour), s_hud_coin, {.scale = scale * coin}};
  };
  const auto label = [&]() -> ButtonLabel {
    // The lock is tested first, so a locked item shows its unlock price even if some are owned.
    if (!is_unlocked(game, item)) return priced("Unlock  ", info(item).unlock_price, 0.44, colour::white, 0.55);
    if (!owns(game, item)) return priced("Buy  ", info(item).price, 0.45, colour::white, 0.55);
    return {std::string(list_.use_label), lettering(0.7 * pressed)};
  };
  draw_self(canvas);
  draw_button_label(game, canvas, pos, label());
}

void IngredientRow::draw_count(Canvas& canvas) const {
  const int count = owned(game, item);
  const Point at = pos - Point{92, 220} * sf;
  canvas.draw(list_.badge, at, {.scale = sf});
  sc_draw_text_with_shadow_color(canvas, std::to_string(count), at,
                                 lettering(count < 10 ? 0.6 : 0.55, count < max_owned ? colour::white : butter),
                                 deep_plum, 2 * sf);
}

IngredientPanel::IngredientPanel(Game& owner, const IngredientList& list)
    : Object(owner, owner.at_design(handle_top), list.handle), list_(list), scroll_(*this, {.gate = close_up_gate}) {
  scale = sf;
}

void IngredientPanel::update() {
  // The handle moves first, so the rows follow it within the same update.
  scroll_.update(game.at_design(handle_top), handle_travel * sf, may_scroll());
  place_rows();
}

void IngredientPanel::place_rows() {
  // With 12 rows this is 11 * 343 - 4 = 3769. At fraction 1 the last row then stands at 3773 -
  // 3769 = 4 units below the first row's start.
  const double extent = (rows_ - 1) * row_pitch - last_row_overshoot;
  for (IngredientRow& row : game.each<IngredientRow>())
    row.pos = game.at_design(first_button + Point{0, row_pitch * index_of(row.item) - extent * scroll_.fraction()});
}

void IngredientPanel::draw(Canvas& canvas) {
  canvas.draw(list_.board, game.at_design(centre), {.scale = sf});
  canvas.draw(list_.well, game.at_design(centre + Point{-59, 36}), {.scale = sf});
  draw_title(canvas);
  canvas.draw(list_.track, game.at_design(centre + Point{148, -301}), {.scale = sf});
  draw_self(canvas);
  if (!may_scroll()) draw_padlock(canvas, pos, padlock_size);

  const Box window = game.at_design(Box{0, 0, window_width, list_.window_height} + window_corner);
  canvas.clipped(window, [&] {
    for (const IngredientRow& row : game.each<IngredientRow>()) {
      // The card lies 100 units above the button, as in draw_in_list(). Rows whose card does not
      // touch the window are skipped.
      const Box card = placed(game.library.box(list_.card), row.pos - Point{0, 100 * sf}, sf, 0);
      if (distance(card, window) == 0) row.draw_in_list(canvas);
    }
  });
}

void IngredientPanel::draw_title(Canvas& canvas) const {
  const Point at = game.at_design(centre + Point{0, -339});
  // Four copies, each shifted by 2 units, form an outline; the coloured title goes on top.
  for (const Point shift : {Point{-2, 0}, Point{2, 0}, Point{0, -2}, Point{0, 2}})
    canvas.text(list_.title, at + shift * sf, lettering(list_.title_size));
  canvas.text(list_.title, at, lettering(list_.title_size, dialog_colour::title));
}

}  // namespace pemma
