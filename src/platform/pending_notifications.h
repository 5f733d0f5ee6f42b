#pragma once

#include <algorithm>

#include "core/services.h"

namespace pemma {

/// Takes those whose time has come out of a list of notifications.
inline std::vector<Notification> take_due(std::vector<Notification>& pending, engine::Instant now) {
  const auto is_due = [now](const Notification& waiting) { return waiting.time <= now; };
  std::vector<Notification> due;
  std::ranges::copy_if(pending, std::back_inserter(due), is_due);
  std::erase_if(pending, is_due);
  return due;
}

/// True when there was one.
inline bool erase_tagged(std::vector<Notification>& pending, std::string_view tag) {
  return std::erase_if(pending, [tag](const Notification& waiting) { return waiting.tag == tag; }) > 0;
}

}  // namespace pemma
