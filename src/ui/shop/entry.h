#pragma once

#include "ui/shop/controls.h"

namespace pemma {

/// One offer on the shop's page: a button, under a card that shows what it sells.
class o_gui_shop_button : public ShopControl {
 public:
  o_gui_shop_button(Game& owner, o_gui_shop_external& parent, Point offset, std::optional<Item> sold);
  void draw_face(Canvas& canvas) const override;

  const std::optional<Item> item;  ///< none: the free coins

 private:
  bool enabled() const override;
  void tapped() override;

  void explain_shopping();
  void sc_gui_shop_button_click_behavior(Item sold);
  void give_free_coins();

  /// Where an offset from the button, in design units, lies at the panel's size.
  Point on_card(double x, double y) const { return pos + Point{x, y} * (sf * shop.scale.x); }
  void draw_item(Canvas& canvas, Item sold) const;
  void sc_draw_shop_inventory_amount(Canvas& canvas, int count) const;
  void sc_draw_shop_button_text(Canvas& canvas, Item sold) const;
  void draw_free_coins(Canvas& canvas) const;
};

}  // namespace pemma
