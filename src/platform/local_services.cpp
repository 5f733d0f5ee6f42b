/*
 * Turns analytics calls into lines of SDL's debug log.
 */
#include "platform/local_services.h"

#include <SDL_log.h>
#include <fmt/format.h>

namespace platform {
namespace {

// The line goes in as an argument to "%s", so a percent sign in an event's name is not read as a
// format.
void log_debug(const std::string& line) { SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }

}  // namespace

void LocalServices::send_event(std::string_view name) { log_debug(fmt::format("event: {}", name)); }

void LocalServices::send_web_event(std::string_view category, std::string_view action) {
  log_debug(fmt::format("web event: {}: {}", category, action));
}

}  // namespace platform
