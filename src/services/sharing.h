#pragma once

namespace pemma {

class o_gui_panel_external;

enum ShareTarget { btn_share_facebook, btn_share_twitter };

/// What a button of the share dialog does: shares the game's picture, and removes the dialog with destroy().
void share_picture(o_gui_panel_external& dialog, ShareTarget target);

}  // namespace pemma
