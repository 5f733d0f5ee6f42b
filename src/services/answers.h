#pragma once

#include "core/object.h"

namespace pemma {

/// The game's end of an outside service. It lasts the whole run, and no pause stops it.
class ServiceController : public Object {
 public:
  explicit ServiceController(Game& owner);

  /// Runs between frames.
  virtual void take_answers() {}
};

/// Hands the game whatever the outside services have answered since the last frame.
void deliver_service_answers(Game& game);

}  // namespace pemma
