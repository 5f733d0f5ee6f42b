#pragma once

#include "core/controls/press.h"
#include "ui/shop/shop_panel.h"

namespace pemma {

/// A control that rides on the shop panel: it grows, shrinks and ends with it, and is drawn by it.
class ShopControl : public Object {
 public:
  void update() final;
  virtual void draw_face(Canvas& canvas) const { draw_self(canvas); }

 protected:
  static constexpr PressRules button{.gate = TapGate::narrator, .on_screen = true, .shrinks = true};

  /// `offset` is in design units from the panel's centre; `size` is the scale on a panel at scale 1.
  ShopControl(Game& owner, o_gui_shop_external& parent, Point offset, Picture shown, const PressRules& rules = button,
              Scale size = 1);

  virtual bool enabled() const { return true; }
  virtual void pressed() {}
  virtual void tapped() {}

  o_gui_shop_external& shop;

 private:
  void follow_panel();

  Point relative_;
  Scale size_;
  Press press_;
};

/// A tab at the panel's side; it acts on the press.
class o_gui_shop_tab_external : public ShopControl {
 public:
  o_gui_shop_tab_external(Game& owner, o_gui_shop_external& parent, Tab which);
  void draw_face(Canvas& canvas) const override;

  const Tab tab;

 private:
  bool enabled() const override { return shop.tab() != tab; }
  void pressed() override;
};

/// A page arrow.
class o_gui_shop_navigation : public ShopControl {
 public:
  o_gui_shop_navigation(Game& owner, o_gui_shop_external& parent, int pages_on);
  void draw_face(Canvas& canvas) const override;

 private:
  bool enabled() const override { return game.tutorial_finished() && shop.has_page(pages_on_); }
  void tapped() override { shop.turn_page(pages_on_); }

  int pages_on_;
};

/// The close button.
class o_gui_shop_button_exit : public ShopControl {
 public:
  o_gui_shop_button_exit(Game& owner, o_gui_shop_external& parent);

 private:
  void tapped() override { shop.close(); }
};

/// The bell pull under the roof, which is only an ornament.
class o_gui_shop_rope : public ShopControl {
 public:
  o_gui_shop_rope(Game& owner, o_gui_shop_external& parent);
};

}  // namespace pemma
