#pragma once

#include "core/catalog.h"

// What the layers below the dialogs ask of them as the player reaches for what is not hers yet; the dialogs fill in
// `Places`' hooks that answer.

namespace pemma {

struct OfferHooks {
  bool (*ask_to_finish_tutorial)(Game& game) = nullptr;
  bool (*offer_to_own)(Game& game, Item item) = nullptr;
};

/// During the tutorial, says that it must be finished first. True when it did.
bool ask_to_finish_tutorial(Game& game);
/// Unless the player owns the item, offers to unlock it or, once it is unlocked, to buy it. True when it did.
bool offer_to_own(Game& game, Item item);

}  // namespace pemma
