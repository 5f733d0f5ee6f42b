#pragma once

#include <optional>

#include "core/controls/panel_motion.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

/// The market stall that sells the catalog, three entries a page. It is the whole scene of the shop room, and
/// pauses any other room.
class o_gui_shop_external : public Object, public Blocker {
 public:
  explicit o_gui_shop_external(Game& owner);

  void update() override;
  void sc_draw_gui_shop_dialog(Canvas& canvas) const;

  /// Where an offset from its centre, in design units, lies at its present size.
  Point at(Point offset) const { return pos + offset * (sf * scale.x); }
  /// The same, once it has grown to its full size.
  Point at_full_size(Point offset) const { return pos + offset * (sf * max_scale_); }
  bool takes_input() const;

  Tab tab() const { return tab_; }
  void select(Tab tab);
  bool has_page(int pages_on) const { return page_ + pages_on >= 0 && page_ + pages_on < page_count(); }
  void turn_page(int pages_on);

  /// Says that the coins do not suffice.
  void refuse();
  /// Shrinks away and opens a dialog in its place, until take_back().
  void sc_shop_transition_to_panel(DialogType type, DialogContent content = {});
  void take_back();
  /// Closes over the room or, in the shop room, leaves that.
  void close();

  int total_items_bought = 0;

 private:
  struct HandOver {
    DialogType type;
    DialogContent content;
  };

  int entry_count() const;
  int page_count() const;
  void sc_create_new_shop_buttons();
  void animate();
  void answer_back_key();
  void leave_shop_room();
  void draw_balance(Canvas& canvas) const;

  double max_scale_;
  PanelMotion motion_{max_scale_};
  Tab tab_;
  int page_ = 0;
  std::optional<HandOver> hand_over_;
  Countdown no_coins_steps_;
  bool exit_dialog_ = false;
};

}  // namespace pemma
