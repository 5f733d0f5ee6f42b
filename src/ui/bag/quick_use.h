#pragma once

#include <string_view>

#include "core/controls/press.h"
#include "core/object.h"
#include "progression/unlock_effect.h"

namespace pemma {

/// One of the four items that drop out of the inventory button and act with a tap.
class o_gui_inventory : public Object, public Blocker, public Padlocked {
 public:
  o_gui_inventory(Game& owner, Point at, Item which, Picture shown);

  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item wanted) const override;

  bool pressed() const { return press_.down(); }

  const Item item;
  const double start_y;      ///< where it came out of the button
  double destination_y;      ///< its stop line, once it has reached that
  bool flying_back = false;  ///< on its way into the button

 protected:
  /// False while the tutorial still withholds it.
  virtual bool available() const = 0;
  /// A press while it is withheld.
  virtual void refuse() {}
  virtual void use() = 0;
  virtual double opacity() const { return available() ? 1 : 0.5; }

 private:
  Press press_;
};

/// Makes the balloons, the lollipop or one of the two potions, at a scale of 0.1.
o_gui_inventory& create_quick_use_item(Game& game, Item item, Point at);
Picture quick_use_picture(Item item);

// Shared with the potion that floats in the top bar.
PressRules quick_use_press(TapGate also = TapGate::none);
void draw_with_drop_shadow(const Instance& item, Canvas& canvas);

inline constexpr std::string_view energy_is_full_text = "You are already at the#maximum Energy allowed!";

}  // namespace pemma
