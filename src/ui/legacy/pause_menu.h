#pragma once

#include <optional>

#include "ui/legacy/menu_roles.h"
#include "ui/legacy/older_button.h"

// The older pause menu.

namespace pemma {

/// One of its round buttons: a room, a setting or a cheat.
class o_gui_pause_button : public OlderButton, public Blocker {
 public:
  o_gui_pause_button(Game& owner, Point at, MenuRole role);

  void update() override;
  void draw_gui(Canvas& canvas) override;
  /// The menu goes with the pause.
  void game_resumed() override { destroy(); }

 private:
  void tapped() override;
  void visit(Room room);
  bool enabled() const;
  /// What a quality button sets.
  std::optional<Quality> quality() const;
  void draw_quality(Canvas& canvas, Quality level) const;

  MenuRole index_;
};

/// A mini game's trophy, which tells how it is won. Basketball has none here.
class o_gui_pause_trophy : public OlderButton {
 public:
  o_gui_pause_trophy(Game& owner, Point at, Trophy trophy);
  void draw_gui(Canvas& canvas) override;
  void game_resumed() override { destroy(); }

 private:
  void tapped() override;

  Trophy trophy_;
};

/// The dark veil behind the menu.
class o_gui_pause : public Object {
 public:
  explicit o_gui_pause(Game& owner);
  void draw_gui(Canvas& canvas) override;

  bool paused = false;
};

/// The same veil, kept from room to room.
class o_gui_button_teleport : public o_gui_pause {
 public:
  explicit o_gui_button_teleport(Game& owner) : o_gui_pause(owner) { persistent = true; }
};

/// The older, partial resume: it clears the quick-use items away and wakes what was put aside, but the pause holds.
void sc_unpause_game(Game& game);

}  // namespace pemma
