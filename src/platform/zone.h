#pragma once

#include "engine/clock.h"

namespace platform {

/// How many seconds the machine's time zone is ahead of UTC at an instant.
double zone_offset_at(engine::Instant instant);

}  // namespace platform
