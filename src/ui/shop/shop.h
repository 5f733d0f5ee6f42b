#pragma once

#include "core/basics.h"

namespace pemma {

void sc_create_gui_dialog_shop(Game& game);
/// Draws the shop panel, if it is open.
void sc_draw_gui_shop_gui(Game& game, Canvas& canvas);
/// A dialog has gone: the shop, if it is open, grows back.
void reopen_shop(Game& game);

/// A second base for a thing that shows what is owned, and must look again when the shop closes over its room.
class ShowsStock {
 public:
  virtual ~ShowsStock() = default;
  virtual void shop_closed() = 0;
};

}  // namespace pemma
