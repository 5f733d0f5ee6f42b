#pragma once

#include "core/object.h"

namespace pemma {

/// The main loop as the rest of the game knows it: the one object that lasts from the start-up to the end, so the
/// effects that must outlive a room are its own.
class MainLoop : public Object {
 public:
  using Object::Object;
};

}  // namespace pemma
