#pragma once

// What the price buttons of the dialogs do. Each ends by closing its dialog.

namespace pemma {

class o_gui_panel_external;

/// Buy.
void sc_gui_button_clicked_type0(o_gui_panel_external& dialog);
/// Unlock.
void sc_gui_button_clicked_type8(o_gui_panel_external& dialog);
/// Out of energy: use a potion, or buy one when there is none.
void sc_gui_button_clicked_type14(o_gui_panel_external& dialog);
/// Buy an energy potion.
void sc_gui_button_clicked_type17(o_gui_panel_external& dialog);

}  // namespace pemma
