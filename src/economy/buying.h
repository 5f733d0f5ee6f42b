#pragma once

#include <optional>

#include "core/catalog.h"

// Paying with coins. A purchase is stored whole, and never takes more coins than there are.

namespace pemma {

class o_gui_panel_external;

/// Pays the price for one of an item. False, and nothing changes, when the coins do not suffice.
bool buy(Game& game, Item item);
/// The same for unlocking an item before its level, which also gives one of it. `price` overrules the catalog.
bool unlock_early(Game& game, Item item, std::optional<int> price = {});
/// Uses up an energy potion: full energy and full needs.
void drink_energy_potion(Game& game);

// What the price buttons of the dialogs do. Each ends by closing its dialog.

/// Buy.
void sc_gui_button_clicked_type0(o_gui_panel_external& dialog);
/// Unlock.
void sc_gui_button_clicked_type8(o_gui_panel_external& dialog);
/// Out of energy: use a potion, or buy one when there is none.
void sc_gui_button_clicked_type14(o_gui_panel_external& dialog);
/// Buy an energy potion.
void sc_gui_button_clicked_type17(o_gui_panel_external& dialog);

}  // namespace pemma
