#pragma once

#include "core/basics.h"

namespace pemma {

/// What the energy asks of the layers above it as the child sleeps for want of it. The economy and the services
/// answer, through the table of places.
struct EnergyHooks {
  /// Floats the energy potion by the top bar, if it is not there yet; and takes it away once she is awake.
  void (*show_potion_shortcut)(Game& game) = nullptr;
  void (*remove_potion_shortcut)(Game& game) = nullptr;
  /// Books the notification that she has woken up, for when her sleep has refilled her energy.
  void (*schedule_wake_up)(Game& game) = nullptr;
};

}  // namespace pemma
