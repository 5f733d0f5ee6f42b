#include "platform/desktop/desktop_services.h"

#include <SDL_log.h>
#include <fmt/format.h>

namespace platform {
namespace {

void log_debug(const std::string& line) { SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }

}  // namespace

void DesktopServices::send_event(std::string_view name) { log_debug(fmt::format("event: {}", name)); }

void DesktopServices::send_web_event(std::string_view category, std::string_view action) {
  log_debug(fmt::format("web event: {}: {}", category, action));
}

bool DesktopServices::online() const { return has_network(); }

bool DesktopServices::open(std::string_view address) {
  const bool allowed = address.starts_with("https://") || address.starts_with("mailto:");
  return allowed && programs_.open(address);
}

bool DesktopServices::launch(const pemma::Share& share) { return programs_.open(share.image_path); }

}  // namespace platform
