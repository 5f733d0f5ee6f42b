#pragma once

#include "core/controls/panel_motion.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

/// One open dialog. destroy() removes it with its controls at once, without resuming, paying or saving.
class o_gui_panel_external : public Object, public Blocker {
 public:
  o_gui_panel_external(Game& owner, DialogType type, DialogContent about);

  void created() override;
  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;
  void destroyed() override;

  /// Starts closing, silently. Only the first request counts.
  void close(DialogType follow_up = dlg_none);
  bool closing() const { return exit_dialog_; }
  /// Fully opened, and back from its overshoot.
  bool settled() const { return motion_.settled(); }
  bool takes_taps() const { return settled() && !closing() && !hand_over_; }

  /// Where an offset from its centre, in design units, lies at its present size.
  Point at(Point offset) const { return pos + offset * (sf * scale.x); }
  /// The coins that its price button charges.
  int star_cost() const;
  double item_backray_angle() const { return item_backray_angle_; }
  double item_scale() const { return item_scale_.value; }

  const DialogType dialog_type;
  const DialogContent content;
  bool unlocked_item = false;     ///< asks for the unlock puff once the game resumes
  std::optional<Item> set_toy{};  ///< the toy that the child gets when the list has closed

 private:
  struct HandOver {
    DialogType type;
    DialogContent content;
  };
  friend void sc_set_panel_transition(o_gui_panel_external& panel, DialogType type, DialogContent content);

  void finish_closing();
  void finish_hand_over();
  void sc_destroy_external_panel();
  void follow_up();

  PanelMotion motion_;
  bool exit_dialog_ = false;
  DialogType transition_to_type_ = dlg_none;
  std::optional<HandOver> hand_over_;
  double item_backray_angle_ = 0;
  Pulse item_scale_{.low = 0.9, .high = 1, .rate = 0.005, .value = 0.85};
};

/// Closes a dialog with the close sound. The follow-up opens in its place; with none the game goes on.
void sc_gui_external_exit(o_gui_panel_external& panel, DialogType follow_up = dlg_none);
/// Shrinks a dialog away and opens another in its place, without resuming or saving in between.
void sc_set_panel_transition(o_gui_panel_external& panel, DialogType type, DialogContent content = {});

/// Dims the screen, and draws the dialog with its controls.
void sc_draw_gui_panel_gui(const o_gui_panel_external& panel, Canvas& canvas);

/// A control that rides on a dialog: it grows, shrinks and ends with it, and is drawn by it.
class DialogControl : public Object {
 public:
  /// `offset` is in design units from the panel's centre; `size` is the scale on a settled panel.
  DialogControl(Game& owner, o_gui_panel_external& parent, Point offset, Picture shown, double size = 1);

  void update() override;
  virtual void draw_face(Canvas& canvas) const { draw_self(canvas); }

  o_gui_panel_external& panel;
  bool ends_with_any_dialog = false;

 protected:
  /// A tap has ended on it, and the dialog is not closing.
  virtual void tapped() {}
  /// Any press has ended, on it or beside it.
  virtual void released() {}
  virtual bool may_press() const { return panel.takes_taps() && game.curtain_idle(); }
  /// Takes its place and its size from the panel.
  void follow_panel();
  /// Points the tutorial's screen hand at it, over the dialog, with the fingertip `from_middle` design units from its
  /// middle: once the dialog has settled, and anew as it moves. The hand hides while the point is out of sight and
  /// as the dialog closes.
  void point_tutorial_hand(Point from_middle, double hand_size, double angle, bool in_sight = true);

  Point relative_;
  double size_;
  Press press_{*this, {.gate = TapGate::none, .on_screen = true, .shrinks = true}};
};

}  // namespace pemma
