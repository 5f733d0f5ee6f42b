#pragma once

#include <vector>

#include "core/basics.h"
#include "engine/graphics/canvas.h"

namespace pemma {

/// The room's fixed scenery, composed once a visit. Blending a whole screen is dear without a graphics card, so it
/// is blended only over the openings through which something shows, and copied everywhere else.
class Backdrop {
 public:
  /// Starts a frame with no opening.
  void close(const Box& room) { panes_ = {{room, Blend::copy}}; }
  void open(const Box& opening);

  /// Draws the present Place's backdrop or, in its first frame, composes it.
  void draw(Game& game, Canvas& canvas);
  void forget() { picture_ = {}; }

 private:
  struct Pane {
    Box area;
    Blend blend;
  };

  Surface picture_;
  std::vector<Pane> panes_;  ///< they tile the room
};

}  // namespace pemma
