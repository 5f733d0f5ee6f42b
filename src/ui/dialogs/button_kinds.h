#pragma once

#include <string_view>

#include "engine/assets/handles.h"
#include "ui/dialogs/buttons.h"

namespace pemma {

/// The frames of the button's picture.
enum class ButtonColour { green, blue, pink };

struct ButtonFace {
  std::string_view caption;
  double caption_size = 1;
  ButtonColour colour = ButtonColour::green;
  Picture icon{};  ///< follows the caption
  double icon_size = 1;
  bool priced = false;       ///< the dialog's price follows the caption
  bool small_print = false;  ///< cream in the main font, not white in the titles'
  double plate_size = 1;     ///< of the picture alone; the tap area stays
};

/// All that sets one type of button apart.
struct ButtonKind {
  ButtonType type;
  ButtonFace face;
  void (*action)(o_gui_panel_external&);
};

/// Some buttons change with the state of the game.
const ButtonKind& kind_of(const Game& game, ButtonType type);

// What the price buttons do. Each ends by closing its dialog.

/// Buy.
void sc_gui_button_clicked_type0(o_gui_panel_external& dialog);
/// Unlock.
void sc_gui_button_clicked_type8(o_gui_panel_external& dialog);
/// Out of energy: use a potion, or buy one when there is none.
void sc_gui_button_clicked_type14(o_gui_panel_external& dialog);
/// Buy an energy potion.
void sc_gui_button_clicked_type17(o_gui_panel_external& dialog);

}  // namespace pemma
