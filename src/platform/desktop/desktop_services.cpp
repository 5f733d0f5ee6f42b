#include "platform/desktop/desktop_services.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace platform {
namespace {

// Started directly, because SDL_OpenURL reports success even where there is no opener.
constexpr const char* opener = "xdg-open";

bool is_connected(const ifaddrs& link) {
  if (link.ifa_addr == nullptr || (link.ifa_flags & IFF_LOOPBACK) != 0 || (link.ifa_flags & IFF_RUNNING) == 0)
    return false;
  return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool DesktopServices::online() const {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, ::freeifaddrs);
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next)
    if (is_connected(*link)) return true;
  return false;
}

bool DesktopServices::open(std::string_view address) {
  return may_open(address) && programs_.start({opener, std::string(address)});
}

bool DesktopServices::launch(const pemma::Share& share) { return programs_.start({opener, share.image_path}); }

}  // namespace platform
