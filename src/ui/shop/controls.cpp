/*
 * Gives the shop panel's controls their places, looks and reactions. The base class does the
 * shared work on each update: it asks the panel whether taps count, moves along with it and turns
 * press events into pressed() or tapped(). The subclasses add a condition, a reaction or a face of
 * their own. Tabs act when the press begins, arrows and the close button when it is released
 * inside.
 */
#include "ui/shop/controls.h"

#include "assets/economy/shop.h"
#include "assets/ui/hud.h"

namespace pemma {
namespace {

struct TabLook {
  Point offset;
  Picture icon;
  double icon_scale;
};

// Indexed by the value of Tab, so the rows must keep the order of that enum. The sign of the x
// offset also decides which side a tab belongs to, and with it the mirroring and the shift of its
// icon.
constexpr std::array<TabLook, catalog_tab_count + 1> tab_looks{{
    {{-710, -165}, s_gui_shop_tab_fruits, 0.65},
    {{-685, -49}, s_gui_shop_tab_food, 0.6},
    {{-653, 67}, s_gui_shop_tab_toys, 0.45},
    {{-653, 183}, s_gui_shop_tab_happiness, 0.7},
    {{-653, 299}, s_gui_shop_tab_clothes, 0.6},
    {{710, -165}, s_gui_shop_tab_refreshments, 0.6},
    {{685, -49}, s_gui_shop_tab_bathroom, 0.55},
    {{653, 67}, s_gui_shop_tab_pet, 1},
    {{653, 183}, s_gui_shop_tab_home, 0.3},
    {{653, 299}, s_gui_shop_tab_coin, 1},
}};

const TabLook& look_of(Tab tab) { return tab_looks.at(static_cast<std::size_t>(tab)); }
bool on_the_right(Tab tab) { return look_of(tab).offset.x > 0; }

constexpr double arrow_size = 0.7 * sf;

}  // namespace

ShopControl::ShopControl(Game& owner, o_gui_shop_external& parent, Point offset, Picture shown, const PressRules& rules,
                         Scale size)
    : Object(owner, {}, shown), shop(parent), relative_(offset), size_(size), press_(*this, rules) {
  updates_while_paused = true;
  visible = false;
  // Places the control at once, so that it has a proper position and scale before its first
  // update.
  follow_panel();
}

// A press under way is cancelled as soon as the panel stops taking input, before the new events
// are read. The place is brought up to date in between, so the press is tested where the control
// now stands.
void ShopControl::update() {
  const bool live = shop.takes_input();
  if (!live) press_.cancel();
  follow_panel();
  const Press::Event event = press_.update(live && enabled());
  if (event == Press::Event::began) pressed();
  if (event == Press::Event::released_inside) tapped();
}

void ShopControl::follow_panel() {
  pos = shop.at(relative_);
  if (!press_.down()) scale = size_ * shop.scale.x;
}

o_gui_shop_tab_external::o_gui_shop_tab_external(Game& owner, o_gui_shop_external& parent, Tab which)
    : ShopControl(owner, parent, look_of(which).offset, s_gui_shop_tab, {.gate = TapGate::narrator, .on_screen = true},
                  {on_the_right(which) ? -1.0 : 1.0, 1}),
      tab(which) {}

void o_gui_shop_tab_external::pressed() {
  // Until the tutorial is finished, only the clothes tab can be opened.
  if (game.tutorial_finished() || tab == Tab::clothes) shop.select(tab);
}

void o_gui_shop_tab_external::draw_face(Canvas& canvas) const {
  const TabLook& mine = look_of(tab);
  const bool selected = shop.tab() == tab;
  // Keeps the icon on the visible part of the tab. On selection it moves 20 units left on the left
  // side, and from -16 to -3, so 13 units right, on the right side.
  const double shift = on_the_right(tab) ? (selected ? -3 : -16) : (selected ? -20 : 0);
  canvas.draw(selected ? s_gui_shop_tab_filled : s_gui_shop_tab, pos, look());
  // Uses the panel's scale and not the tab's own, which is negative on the right and would mirror
  // the icon.
  canvas.draw(mine.icon, shop.at(mine.offset + Point{shift, 0}),
              {.scale = shop.scale * (mine.icon_scale + (selected ? 0.05 : 0))});
}

// The sign of `pages_on` picks the side: -1 puts the arrow at x = -314 and 1 at x = 314, where
// draw_face() also mirrors its picture.
o_gui_shop_navigation::o_gui_shop_navigation(Game& owner, o_gui_shop_external& parent, int pages_on)
    : ShopControl(owner, parent, {314.0 * pages_on, 324}, s_hud_button_frame,
                  {.gate = TapGate::result_panel, .on_screen = true, .shrinks = true}, arrow_size),
      pages_on_(pages_on) {}

void o_gui_shop_navigation::draw_face(Canvas& canvas) const {
  const double opacity = enabled() ? 1 : 0.3;
  canvas.draw(picture, pos, {.scale = scale, .alpha = opacity});
  canvas.draw(s_hud_button_back, pos + Point{0, 2 * sf * shop.scale.y},
              {.scale = pages_on_ > 0 ? scale.mirrored() : scale, .alpha = opacity});
}

o_gui_shop_button_exit::o_gui_shop_button_exit(Game& owner, o_gui_shop_external& parent)
    : ShopControl(owner, parent, {565, -479}, s_gui_shop_button_exit) {}

o_gui_shop_rope::o_gui_shop_rope(Game& owner, o_gui_shop_external& parent)
    : ShopControl(owner, parent, {464, -456}, s_gui_shop_rope,
                  {.gate = TapGate::narrator, .on_screen = true, .sound = {}, .start = PressStart::grab}) {}

}  // namespace pemma
