#pragma once

#include "core/game.h"

namespace pemma {

/// What a pause does to an object's built-in motion and animation.
enum class OnPause {
  stop,     ///< stops them; the object sets its speeds again when it needs them
  restore,  ///< stops them and gives them back at the resume
  keep,     ///< leaves them alone
};

/// The base of everything in the game: it does not update while the game is paused, and is not drawn while a
/// room loads.
class Object : public Instance {
 public:
  explicit Object(Game& owner, Point at = {}, Picture shown = {})
      : Instance(owner, at, shown), game(owner), record(owner.record) {}

  bool wants_update() const override;
  bool wants_draw() const override { return !game.curtain.load_next; }

  /// Runs at the moment the game is paused.
  virtual void game_paused() {}
  /// Runs at the moment the game resumes, unless the object is put aside (deactivated) then.
  virtual void game_resumed() {}

  void freeze();
  void thaw();

  Game& game;
  Record& record;
  OnPause on_pause = OnPause::stop;
  bool updates_while_paused = false;
  /// Raised by the controls that answer a tap or a drag on it (core/controls), so that a layout can be checked for
  /// what a child must reach.
  bool takes_taps = false;

 protected:
  bool approach(double& value, double target, double rate) const { return game.approach(value, target, rate); }
  Point at_design(double x, double y) const { return game.at_design(x, y); }
  Point at_factor(double x, double y) const { return game.at_factor(x, y); }

 private:
  double p_animation_speed_ = 0;
  Point p_velocity_;
};

}  // namespace pemma
