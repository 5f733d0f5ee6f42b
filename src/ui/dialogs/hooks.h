#pragma once

#include "core/catalog.h"

// What the dialogs ask of props that belong to a place. Each is a second base of the prop.

namespace pemma {

class o_gui_panel_external;

/// The bedroom's toy box. The toys dialog lays out, scrolls and draws its cells; the box says what a tap means.
class ToyBox {
 public:
  virtual ~ToyBox() = default;
  /// Either sets the list's `set_toy` and closes it, or hands it over to `list_offer_for` the toy, or refuses.
  virtual void toy_tapped(o_gui_panel_external& list, Item toy) = 0;
  /// Starts the play, once the list has closed. The tutorial's first toy never gets here.
  virtual void sc_set_toy(Item toy) = 0;
};

/// The park's gift box, which opens the bonus offer.
class GiftBox {
 public:
  virtual ~GiftBox() = default;
  /// The player has said yes to the video.
  virtual void claim() = 0;
};

}  // namespace pemma
