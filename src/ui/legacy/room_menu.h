#pragma once

#include "core/controls/timers.h"
#include "ui/hud/controls.h"
#include "ui/legacy/menu_roles.h"
#include "ui/legacy/older_button.h"

// The older room menu, which the shortcuts of the top bar have replaced.

namespace pemma {

/// One room of the menu, whose icon fills up with the need that is met there. The menu draws it.
class o_gui_room_button : public OlderButton, public Blocker {
 public:
  o_gui_room_button(Game& owner, Point at, MenuRole role);

  void update() override;
  void sc_gui_draw_room_button(Canvas& canvas) const;

  const double start_y;
  double destination_y;      ///< where it comes to rest
  bool flying_back = false;  ///< on its way into the menu's button

 private:
  bool takes_taps() const override;
  void tapped() override;
  void fly_back();
  void resize(double target, double rate);

  MenuRole index_;
};

/// Makes a room button that pops up where its maker stands.
o_gui_room_button& sc_create_mood_button(const Object& maker, MenuRole role);

/// The button of the top bar that shows how she feels, and out of which the six rooms drop.
class o_gui_room_menu : public HudControl {
 public:
  o_gui_room_menu(Game& owner, Point at);

  void room_started() override;
  void update() override;
  void draw_gui(Canvas& canvas) override;

  void button_returned();

 private:
  bool has_a_place_here() const;
  void toggle();
  void sc_spawn_mood_buttons();

  Press press_;
  bool open_ = false;
  int buttons_spawned_ = 0;
  Countdown spawn_steps_;
  double pause_alpha_ = 0;
};

}  // namespace pemma
