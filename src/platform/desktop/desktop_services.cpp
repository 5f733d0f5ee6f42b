/*
 * Opens web addresses and shared pictures through the desktop's programs, an address only if
 * may_open() accepts it.
 */
#include "platform/desktop/desktop_services.h"

namespace platform {

bool DesktopServices::online() const { return has_network(); }

bool DesktopServices::open(std::string_view address) { return may_open(address) && programs_.open(address); }

bool DesktopServices::launch(const pemma::Share& share) { return programs_.open(share.image_path); }

}  // namespace platform
