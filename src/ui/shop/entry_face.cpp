#include "assets/economy/shop.h"
#include "assets/fonts.h"
#include "core/text.h"
#include "economy/stock.h"
#include "services/ads.h"
#include "ui/shop/entry.h"

namespace pemma {
namespace {

constexpr Colour purple{133, 88, 200};
constexpr Colour apricot{255, 214, 140};

/// A text, and the icon that may follow it.
struct Label {
  std::string text;
  Colour colour;
  double size;
  double drop = 4;  ///< of its shadow, in design units
  Picture icon{};
  double icon_size = 1;
  int icon_frame = 0;
};

/// Centres the pair on a point.
void draw_label(const Game& game, Canvas& canvas, const Label& label, Point at, double scale) {
  const TextStyle style{.font = f_panel_title_shop, .scale = label.size * sf * scale, .colour = label.colour};
  const double icon_width = label.icon ? (game.library.box(label.icon).width() + 4) * label.icon_size * scale : 0;
  sc_draw_text_with_shadow_color(canvas, label.text, at - Point{icon_width / 2, 0}, style, deep_plum,
                                 label.drop * sf * scale);
  if (!label.icon) return;
  canvas.draw(label.icon, at + Point{canvas.measure(label.text, style).x / 2, 0},
              {.frame = label.icon_frame, .scale = label.icon_size * scale});
}

Label price_label(const char* verb, int price, Colour colour, double size, double coin_size) {
  return {verb + std::to_string(price), colour, size, 6 * size, s_gui_shop_tab_coin, coin_size};
}

Label button_label(const Game& game, Item item) {
  const ItemInfo& about = info(item);
  if (!is_unlocked(game, item)) return price_label("Unlock  ", about.unlock_price, apricot, 0.48, 0.58);
  if (about.consumable() || !owns(game, item)) return price_label("Buy  ", about.price, colour::white, 0.55, 0.65);

  const bool is_tank = item == Item::small_fish_tank || item == Item::large_fish_tank;
  if (!is_tank || !owns(game, Item::large_fish_tank)) return {"Sold Out!", butter, 0.6};
  const bool in_use = (item == Item::large_fish_tank) == (game.record._using_fish_tank_type == Record::large_tank);
  return in_use ? Label{"Using", apricot, 0.6} : Label{"Use", colour::white, 0.6};
}

/// How much of which need the item refills.
void sc_draw_refresh_stats(const Game& game, Canvas& canvas, const ItemInfo& about, Point at, double scale) {
  const Label label{.text = "+" + std::to_string(rounded(about.amount * 100)) + "%",
                    .colour = purple,
                    .size = 0.75,
                    .icon = s_gui_shop_need,
                    .icon_size = 0.9,
                    .icon_frame = static_cast<int>(about.refill) - 1};
  draw_label(game, canvas, label, at, scale);
}

}  // namespace

void o_gui_shop_button::draw_face(Canvas& canvas) const {
  canvas.draw(s_gui_shop_panel2, on_card(0, -178), {.scale = shop.scale});
  if (item) {
    draw_item(canvas, *item);
  } else {
    draw_free_coins(canvas);
  }
}

void o_gui_shop_button::draw_item(Canvas& canvas, Item sold) const {
  sc_draw_refresh_stats(game, canvas, info(sold), on_card(0, -288), shop.scale.x);
  // A locked item makes room for its level.
  const bool locked = !is_unlocked(game, sold);
  canvas.draw(info(sold).picture, on_card(0, locked ? -176 : -144), {.scale = shop.scale * (locked ? 0.85 * sf : sf)});
  sc_draw_shop_inventory_amount(canvas, owned(game, sold));
  draw_self(canvas);
  sc_draw_shop_button_text(canvas, sold);
}

void o_gui_shop_button::sc_draw_shop_inventory_amount(Canvas& canvas, int count) const {
  const Point badge = on_card(-118, -340);
  canvas.draw(s_gui_shop_amount, badge, {.scale = shop.scale});
  draw_label(game, canvas, {std::to_string(count), count < max_owned ? colour::white : butter, count < 10 ? 0.6 : 0.55},
             badge, shop.scale.x);
}

void o_gui_shop_button::sc_draw_shop_button_text(Canvas& canvas, Item sold) const {
  if (!is_unlocked(game, sold))
    canvas.text("Level " + std::to_string(info(sold).level), on_card(0, -69),
                {.font = f_panel_title_shop, .scale = shop.scale * (0.6 * sf), .colour = berry});
  draw_label(game, canvas, button_label(game, sold), pos, scale.x);
}

void o_gui_shop_button::draw_free_coins(Canvas& canvas) const {
  canvas.draw(s_gui_shop_video, on_card(0, -144), {.scale = shop.scale});
  draw_label(game, canvas, {"+" + std::to_string(video_reward), purple, 0.7, 4, s_gui_shop_tab_coin, 0.8},
             on_card(0, -288), shop.scale.x);
  draw_self(canvas);
  sc_draw_text_with_shadow_color(canvas, "FREE!", on_card(0, -6), {.font = f_main, .scale = scale * sf}, deep_plum,
                                 4 * sf * scale.x);
}

}  // namespace pemma
