/*
 * Scrolls a column of ListButton objects by a handle or by dragging the list itself. The handle's
 * pos.y is the whole scroll state: update turns a drag into a new handle height, and
 * scroll_buttons then works out the place of each button from it. A room without an entry in
 * list_rooms lets the handle move but leaves the buttons alone.
 */
#include "ui/legacy/list.h"

#include <algorithm>

#include "assets/ui/dialogs.h"
#include "assets/ui/legacy.h"
#include "core/controls/tap_gate.h"
#include "ui/legacy/tiled_panel.h"

namespace pemma {
namespace {

struct ListRoom {
  Room room;
  int rows_in_view;
  double extra_height;
};

constexpr std::array<ListRoom, 3> list_rooms{{{Room::oven, 5, 142}, {Room::juice, 4, 176}, {Room::toys, 4, 435}}};
constexpr double row_scale = 0.3;
constexpr TapGate gate = TapGate::curtain | TapGate::old_dialog | TapGate::old_room_button;

}  // namespace

o_gui_list::o_gui_list(Game& owner, Point at, Picture icons)
    : Object(owner, at, s_gui_toys_handle), start_(at), sprite_icons_(icons) {
  game.canvas.prefetch(folder_ui_legacy);
}

Box o_gui_list::panel() const {
  const Point tile = tile_size(game);
  // Measured from start_ and not from pos, so the panel stays put while the handle moves.
  const Point corner = start_ - tile * Scale(11, 2) + Point{6 * factor, -height() / 2};
  return Box::between(corner, corner + tile * Scale(10, 17));
}

void o_gui_list::update() {
  if (!game.input.held) grip_.reset();
  for (const ListButton& button : game.each<ListButton>())
    if (button.pressed) return;
  if (game.input.pressed && !blocked(game, gate)) take_hold();
  if (!grip_) return;

  const Point pointer = game.input.screen_pointer;
  // A drag that began on the handle goes on outside the panel. One on the list runs the other way:
  // moving the finger up by 30 lowers the handle by 30.
  if (grip_->on_handle) {
    drag_by(pointer.y - grip_->mouse_start_y);
  } else if (panel().contains(pointer) && !blocked(game, gate)) {
    drag_by(grip_->mouse_start_y - pointer.y);
  }
}

void o_gui_list::take_hold() {
  const Point pointer = game.input.screen_pointer;
  if (is_near(pointer) || panel().contains(pointer)) grip_ = {pointer.y, pos.y, is_near(pointer)};
}

void o_gui_list::drag_by(double distance) {
  // The distance counts from the start of the drag, so an overshoot does not add up. The clamp
  // needs a handle no taller than 15 tiles.
  pos.y = std::clamp(grip_->drag_y + distance, start_.y, start_.y + 15 * tile_size(game).y - height());
  scroll_buttons();
}

void o_gui_list::scroll_buttons() {
  const auto* list = std::ranges::find(list_rooms, game.room(), &ListRoom::room);
  if (list == list_rooms.end()) return;
  const int hidden_rows = game.library.frames(sprite_icons_) - list->rows_in_view;
  const double length = game.library.height(sprite_icons_) * row_scale * hidden_rows + list->extra_height * factor;
  // With the handle a quarter of the panel's height below its start, the buttons rise by a quarter
  // of the length. Starting from start_y keeps repeated calls from adding up.
  const double scroll = -length * (pos.y - start_.y) / panel().height();
  for (ListButton& button : game.each<ListButton>()) button.pos.y = button.start_y + scroll + 20;
}

void o_gui_list::draw_gui(Canvas& canvas) {
  const Point corner = panel().top_left();
  draw_tiled_panel(game, canvas, Box::between(corner, corner + tile_size(game) * Scale(12, 18)));
  draw_self(canvas);
  if (grip_ && grip_->on_handle) draw_highlight(canvas, 0.2);
}

o_gui_scroll_handle::o_gui_scroll_handle(Game& owner, Point at) : Object(owner, at, s_gui_toys_handle) {}

void o_gui_scroll_handle::update() {
  if (game.input.held && is_near(game.input.pointer, 0)) pos.y = game.input.pointer.y;
}

}  // namespace pemma
