#pragma once

#include "core/game.h"

namespace pemma {

/// An ad or analytics identifier from the settings: iOS has one set, and all other systems share another.
inline std::string service_identifier(const Game& game, std::string_view key) {
  return game.settings.read_text(game.system == System::ios ? "identifiers_ios" : "identifiers", key);
}

}  // namespace pemma
