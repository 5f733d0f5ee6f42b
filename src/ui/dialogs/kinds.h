#pragma once

#include <vector>

#include "ui/dialogs/buttons.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

class PanelPainter;

enum class PanelSize { small, large };

/// All that sets one type of dialog apart.
struct DialogKind {
  using Step = void (*)(o_gui_panel_external&);
  struct PlacedButton {
    ButtonType type;
    Point offset;
  };

  static void nothing(o_gui_panel_external& /*panel*/) {}

  DialogType type;
  PanelSize size;
  /// Draws what lies between the panel's picture and its controls.
  void (*draw)(const PanelPainter&);
  std::vector<PlacedButton> buttons{};
  /// Creates its other controls.
  Step set_up = nothing;
  bool has_exit = true;
  /// The X or the back key has just begun to close it.
  Step dismissed = nothing;
  /// It has shrunk away, however it was closed, and the game is about to be saved.
  Step closed = nothing;
  DialogLayer layer = DialogLayer::under_level_up;
};

/// Throws std::out_of_range for a type that is no dialog.
const DialogKind& kind_of(DialogType type);

}  // namespace pemma
