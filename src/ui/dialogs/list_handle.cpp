/*
 * Keeps a scroll handle in step with its panel and reports its position.
 */
#include "ui/dialogs/list_handle.h"

namespace pemma {

void ListHandle::update() {
  scale = size_ * panel.scale.x;
  scroll_.update(panel.at(relative_), travel_ * sf * panel.scale.x, panel.takes_taps());
}

double scrolled_share(const o_gui_panel_external& panel) {
  for (const ListHandle& handle : panel.game.each<ListHandle>())
    if (&handle.panel == &panel) return handle.fraction();
  // A dialog without a handle counts as unscrolled.
  return 0;
}

}  // namespace pemma
