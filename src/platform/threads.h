#pragma once

#include "engine/platform.h"

namespace platform {

/// Whether the game's slow work goes on beside it. Built for a browser it has the page's one thread alone, as node's
/// programs of the same build do: threads would need a page that is cross-origin isolated, which few hosts make.
constexpr engine::Threads threads_here() {
#ifdef __EMSCRIPTEN__
  return engine::Threads::one;
#else
  return engine::Threads::many;
#endif
}

}  // namespace platform
