/*
 * Sends a picture of the game to the share sheet by way of one fixed file in storage. The picture
 * is the snapshot of a PictureView if there is one, otherwise the screen painted afresh without
 * its dialogs. On both paths the picture is sent while the share dialog still exists. The dialog
 * is then destroyed, and a failed share is explained afterwards.
 */
#include "ui/dialogs/sharing.h"

#include <fmt/format.h>

#include "assets/services.h"
#include "engine/storage/storage.h"
#include "services/analytics.h"
#include "ui/dialogs/panel.h"
#include "ui/levelup_panel.h"

namespace pemma {
namespace {

constexpr std::string_view image_file = "Pemma_Zindle.png";

std::string_view name_of(ShareTarget target) { return target == btn_share_facebook ? "Facebook" : "Twitter"; }

/// Writes the picture's file and hands it to the share sheet. True when it went out.
bool send(Game& game, const Surface& picture, ShareTarget target, std::string text = {}) {
  // The previous picture goes first, so that none stays under this name when encoding yields
  // nothing.
  game.storage.remove(image_file);
  const std::string png = game.canvas.png(picture);
  // Each step needs the one before it: an empty encoding is not written, and the sheet is launched
  // only once the file is.
  return !png.empty() && game.storage.write(image_file, png) &&
         game.services.share_sheet().launch({game.storage.path_of(image_file), std::move(text), target});
}

void explain_failure(Game& game, ShareTarget target) {
  if (game.services.web().online()) {
    tell_player(game, fmt::format("You must first#download the {}#App before sharing!", name_of(target)));
  } else {
    sc_create_gui_dialog_external(game, dlg_offline);
  }
}

void share_wardrobe_picture(o_gui_panel_external& dialog, PictureView& view, ShareTarget target) {
  Game& game = dialog.game;
  const bool sent =
      send(game, view.snapshot(), target, "Check out my collection of dresses and hair styles, at Pemma Zindle!");
  // The snapshot is a reference obtained from the view, so the view may close only after the
  // picture has been sent.
  view.close_view();
  dialog.destroy();
  if (sent) {
    sc_flurry(game, "Shared Wardrobe screenshot");
  } else {
    explain_failure(game, target);
  }
}

/// The whole screen but for the dialogs.
Surface capture_screen(Game& game) {
  Surface picture;
  game.record.can_draw_panel = false;
  game.canvas.paint(picture, game.room_box(), [&] {
    game.canvas.fill(game.room_box(), {game.background});
    game.draw_world();
    game.draw_screen_layer();
    stamp_promo_caption(game, game.canvas);
  });
  game.record.can_draw_panel = true;
  return picture;
}

void sc_social_share_score(o_gui_panel_external& dialog, ShareTarget target) {
  Game& game = dialog.game;
  const bool sent = send(game, capture_screen(game), target);
  dialog.destroy();
  if (sent) return;
  // The level-up panel and the results make way before the explaining dialog opens.
  put_away_level_up_panel(game);
  if (auto* results = game.first<SharedResults>()) results->share_failed();
  explain_failure(game, target);
}

}  // namespace

void stamp_promo_caption(const Game& game, Canvas& canvas) {
  // Half the caption as drawn: a 400 by 100 box at an sf of 0.5 gives {100, 25}.
  const Point half = game.library.box(s_wardrobe_promo_text).size() * (sf / 2);
  const Point margin{40 * factor, 40 * factor};
  canvas.draw(s_wardrobe_promo_text, game.room_size - half - margin, {.scale = sf});
}

void share_picture(o_gui_panel_external& dialog, ShareTarget target) {
  sc_flurry(dialog.game, fmt::format("Shared with {}", name_of(target)));
  if (auto* view = dialog.game.first<PictureView>()) {
    share_wardrobe_picture(dialog, *view, target);
  } else {
    sc_social_share_score(dialog, target);
  }
}

}  // namespace pemma
