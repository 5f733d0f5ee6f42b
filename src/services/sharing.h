#pragma once

namespace pemma {

class o_gui_panel_external;

/// A second base for the mini games' result panel, whose picture can be shared.
class SharedResults {
 public:
  virtual ~SharedResults() = default;
  /// The panel vanishes, and grows again once no dialog is open.
  virtual void share_failed() = 0;
};

enum ShareTarget { btn_share_facebook, btn_share_twitter };

/// What a button of the share dialog does: shares the game's picture, and removes the dialog with destroy().
void share_picture(o_gui_panel_external& dialog, ShareTarget target);

}  // namespace pemma
