#pragma once

#include "core/controls/scroll_handle.h"
#include "ui/dialogs/panel.h"

namespace pemma {

/// The handle that scrolls a dialog's list.
class ListHandle : public DialogControl {
 public:
  /// The track runs `travel` design units down from `top`.
  ListHandle(Game& owner, o_gui_panel_external& parent, Point top, double travel, Picture shown, double size = 1)
      : DialogControl(owner, parent, top, shown, size), travel_(travel) {}

  void update() override;
  double fraction() const { return scroll_.fraction(); }

 private:
  double travel_;
  ScrollHandle scroll_{*this, {.on_screen = true}};
};

/// How far a dialog's list is scrolled, from 0 to 1.
double scrolled_share(const o_gui_panel_external& panel);

}  // namespace pemma
