#pragma once

#include <optional>

#include "core/controls/press.h"
#include "progression/unlock_effect.h"
#include "ui/hud/controls.h"
#include "ui/hud/fan_out.h"
#include "ui/hud/hud.h"

namespace pemma {

/// One of the eight round buttons along the top: pause, map, inventory, and the five room shortcuts.
class o_gui_button_general : public HudControl, public Padlocked {
 public:
  o_gui_button_general(Game& owner, HudButton which);

  void update() override;
  void draw_gui(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

  /// Let go, at rest and fully visible, for the next room.
  void reset();
  Padlock padlock() const;
  /// Only the inventory button has one.
  FanOut& fan_out() { return fan_out_.value(); }

  const HudButton role;

 private:
  bool has_a_place_here() const;
  void pause_when_focus_is_lost();
  void answer_back_key();
  void fade();
  void follow_press();
  void act();
  void go_to_map_or_home();
  void toggle_inventory();

  void sc_draw_button_general(Canvas& canvas) const;
  void draw_need(Canvas& canvas, Need need) const;
  void draw_icon(Canvas& canvas) const;
  bool padlocked() const;

  Press press_;
  std::optional<FanOut> fan_out_;
};

/// Null only while a picture view has put the whole room aside.
o_gui_button_general* find_hud_button(const Game& game, HudButton role);

}  // namespace pemma
