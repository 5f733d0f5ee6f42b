#pragma once

#include "core/basics.h"

namespace pemma {

enum class Link { store, social, privacy_policy, terms_of_use, feedback_mail };

/// Opens a page, or a new mail, at the address that the settings give. Without an address nothing happens.
void open_link(Game& game, Link link);

}  // namespace pemma
