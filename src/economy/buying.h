#pragma once

#include "core/catalog.h"
#include "engine/assets/handles.h"

// Paying with coins. A purchase is stored whole, and never takes more coins than there are.

namespace pemma {

/// Pays `price` for one of an item, hands it over to the sound of `sound` and saves. False, and nothing changes,
/// when the coins do not suffice.
bool pay_for(Game& game, Item item, int price, Sound sound);
/// Pays the catalog's price for one of an item.
bool buy(Game& game, Item item);
/// The same for an energy potion, bought by the dialogs that offer it, which the analytics do not hear of.
bool buy_energy_potion(Game& game);
/// Uses up an energy potion: full energy and full needs.
void drink_energy_potion(Game& game);

}  // namespace pemma
