#pragma once

#include "core/basics.h"
#include "core/services.h"

namespace engine {
class Surface;
}

namespace pemma {

class o_gui_panel_external;

/// The wardrobe's picture view. While it exists, its picture is shared instead of the screen.
class PictureView {
 public:
  virtual ~PictureView() = default;
  virtual const Surface& snapshot() const = 0;
  /// Closes it as its back button does.
  virtual void close_view() = 0;
};

/// A mini game's result panel.
class SharedResults {
 public:
  virtual ~SharedResults() = default;
  /// Makes way for the dialog that tells of a failed share; it grows in again once no dialog is open.
  virtual void share_failed() = 0;
};

/// Draws the game's caption into the bottom right corner of a room-sized picture.
void stamp_promo_caption(const Game& game, Canvas& canvas);

/// What a button of the share dialog does: shares the game's picture, and removes the dialog with destroy().
void share_picture(o_gui_panel_external& dialog, ShareTarget target);

}  // namespace pemma
