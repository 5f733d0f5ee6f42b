#include <algorithm>
#include <array>

#include "assets/ui/dialogs/previews.h"
#include "characters/hands.h"
#include "core/pause.h"
#include "core/save.h"
#include "flow/transition.h"
#include "ui/dialogs/buttons.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

/// A place of the world map. One that cannot be visited yet has only its description.
struct Preview {
  std::string_view title;
  std::string_view description{};
  Picture picture{};
  std::optional<Room> room{};
  bool Record::*visited = nullptr;
};

constexpr std::array<Preview, 6> previews{{
    {"Home", "Enjoy tons of fun-filled activities! Don't miss the surprise fun at Swimming Pool!",
     s_gui_external_worldmap_pool, Room::living, &Record::_tutorial_worldmap},
    {"Park", "Best place to enjoy a lot of fun games with Pemma!", s_gui_external_worldmap_park, Room::park,
     &Record::_tutorial_worldmap_park},
    {"Shop", "Shop for everything that Pemma wants, even Coins!", s_gui_external_worldmap_shop, Room::shop,
     &Record::_tutorial_worldmap_shop},
    {"Farm", "Grow your favorite fruits and vegetables!"},
    {"Dentist", "Dentist will treat infected gums and teeth of Pemma!"},
    {"Cinema", "Watch educational movies and learn new things!"},
}};

Preview preview_of(const o_gui_panel_external& panel) {
  const std::string_view title = panel.content.text;
  const auto* const known = std::ranges::find(previews, title, &Preview::title);
  return known == previews.end() ? Preview{title} : *known;
}

/// From the living room, the park has a picture of its own.
Picture sc_set_preview_sprite(const Game& game, const Preview& preview) {
  return preview.room == Room::park && game.room() == Room::living ? s_gui_external_living_park : preview.picture;
}

}  // namespace

// dlg_place_preview
void sc_draw_gui_dialog_type15(const PanelPainter& paint) {
  constexpr Point picture_spot{0, -110};
  constexpr double frame_width = 10;
  const Preview preview = preview_of(paint.panel);
  const Point half = paint.game.library.box(s_gui_external_worldmap_pool).size() / 2;

  paint.fill(Box::around(picture_spot, half.x + frame_width, half.y + frame_width), {96, 40, 110});
  if (const Picture picture = sc_set_preview_sprite(paint.game, preview)) {
    paint.picture(picture, picture_spot, {.scale = sf});
  } else {
    paint.caption("Coming Soon...", 0.95, picture_spot, colour::white);
  }
  paint.title(preview.title);
  paint.caption(preview.description, {0, 104}, paint.paragraph(0.6, 1210, Align::centre));
}

void add_preview_buttons(o_gui_panel_external& panel) {
  constexpr double size = 0.75;
  const bool open = preview_of(panel).room.has_value();
  sc_create_gui_dialog_button_external(panel, {open ? -180.0 : 0, 249}, btn_back, size);
  if (open) sc_create_gui_dialog_button_external(panel, {180, 249}, btn_go, size);
}

// She has not gone there: the tutorial's finger goes back to the place, if it pointed at it.
void preview_closed(o_gui_panel_external& panel) { bring_back_tutorial_pointer(panel.game); }

// The dialog stays under the closing curtain, and ends with the room.
void sc_gui_button_clicked_type16(o_gui_panel_external& panel) {
  Game& game = panel.game;
  const Preview preview = preview_of(panel);
  if (!preview.room) return;
  sc_unpause(game);
  mark_done(game, game.record.*preview.visited);
  if (preview.room == Room::living) mark_hint_taken(game, "b_home");
  sc_goto_room(game, *preview.room);
}

}  // namespace pemma
