#pragma once

#include "core/controls/press.h"
#include "core/object.h"

namespace pemma {

/// A second base for what the picture view leaves active when it puts the rest of the room aside.
struct StaysInView {};

/// The camera button, which takes her picture and opens the picture view.
class o_wardrobe_screenshot : public Object, public StaysInView {
 public:
  o_wardrobe_screenshot(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  Press press_;
};

/// Does nothing unless the view is open.
void close_picture_view(Game& game);

}  // namespace pemma
