#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "characters/characters.h"
#include "characters/hands.h"
#include "core/save.h"
#include "core/tutorials.h"
#include "economy/stock.h"
#include "ui/dialogs/hooks.h"
#include "ui/dialogs/list_handle.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

constexpr Box window = Box{0, 0, 519, 547} + Point{-288, -246};
constexpr Point first_button{-175, -7};
constexpr Point cell_pitch{275, 272};
constexpr double card_above_button = 100;
// The tutorial's finger reaches up onto the first toy's button beside its label, leaving the toy in sight: high
// enough that the bottom of its bob still lies on it.
constexpr double hand_size = 0.8;
constexpr Point hand_from_middle{62, -8};
constexpr Item first_toy = Item::talking_doll;

/// Scrolls the toys.
class o_gui_toys_handle : public ListHandle {
 public:
  o_gui_toys_handle(Game& owner, o_gui_panel_external& parent)
      : ListHandle(owner, parent, {327, -207}, 464, s_gui_toys_handle) {}
};

/// One toy's card in the list, with the button that uses, buys or unlocks it.
class o_gui_toys_button : public DialogControl {
 public:
  o_gui_toys_button(Game& owner, o_gui_panel_external& parent, Point offset, Item toy)
      : DialogControl(owner, parent, offset, s_gui_toys_button), rest_y_(offset.y), toy_(toy) {}

  void update() override {
    const double scroll_length = 6 * card_height() + 25;
    relative_.y = rest_y_ - scrolled_share(panel) * scroll_length;
    DialogControl::update();
    if (toy_ == first_toy && record.waits_for_first_toy()) guide_to_first_toy();
  }

  void draw_face(Canvas& canvas) const override {
    const double card_y = relative_.y - card_above_button;
    if (card_y + card_height() / 2 < window.top || card_y - card_height() / 2 > window.bottom) return;
    const PanelPainter paint(panel, canvas);
    canvas.clipped(paint.area(window), [&] {
      draw_card(paint);
      canvas.draw(picture, pos, {.frame = locked(), .scale = scale});
      draw_button_label(game, canvas, pos, label(paint));
      const bool held_back = toy_ == Item::walking_turtle && !record._tutorial_toy;
      if (locked() || held_back)
        canvas.draw(s_gui_lock, pos + Point{-92, -30} * (sf * scale.x), {.scale = scale * (0.35 * sf)});
    });
  }

 private:
  /// The tutorial's hand moves with the button as she scrolls, and hides while it is out of sight.
  void guide_to_first_toy() {
    const Point fingertip = pos + hand_from_middle * sf;
    point_tutorial_hand(hand_from_middle, hand_size, pointing_up, window.contains((fingertip - panel.pos) / sf));
  }

  bool locked() const { return !is_unlocked(game, toy_); }
  double card_height() const { return game.library.height(s_gui_toys_small_panel) / sf; }

  void draw_card(const PanelPainter& paint) const {
    const auto above = [&](double distance) { return relative_ - Point{0, distance}; };
    paint.picture(s_gui_toys_small_panel, above(card_above_button));
    paint.picture(info(toy_).picture, above(locked() ? 150 : 128), {.scale = (locked() ? 0.72 : 0.85) * sf});
    if (locked())
      paint.canvas.text("Level " + std::to_string(info(toy_).level), panel.at(above(54)), paint.lettering(0.5, berry));
  }

  ButtonLabel label(const PanelPainter& paint) const {
    const double pressed = scale.x / panel.scale.x;
    const auto priced = [&](const char* verb, int price, double size, Colour colour, double coin) {
      return ButtonLabel{verb + std::to_string(price),
                         paint.lettering(size * pressed, colour),
                         s_hud_coin,
                         {.scale = scale * (coin * sf)}};
    };
    if (locked()) return priced("Unlock - ", info(toy_).unlock_price, 0.38, colour::white, 0.5);
    if (!owns(game, toy_)) return priced("Buy  ", info(toy_).price, 0.45, colour::white, 0.55);
    return {"Use", paint.lettering(0.7 * pressed, colour::white)};
  }

  // A button that has been scrolled out of the window cannot be seen, so it takes no taps.
  bool may_press() const override {
    const Point pointer = (game.input.screen_pointer - panel.pos) / sf;
    return DialogControl::may_press() && window.contains(pointer) && !blocked(game, TapGate::shop);
  }

  void tapped() override {
    if (auto* box = game.first<ToyBox>()) box->toy_tapped(panel, toy_);
  }

  double rest_y_;
  Item toy_;
};

void sc_create_toy_button(o_gui_panel_external& panel, int cell, Item toy) {
  constexpr int cells_per_row = 2;
  const int row = cell / cells_per_row;
  const int column = cell % cells_per_row;
  panel.game.create<o_gui_toys_button>(panel, first_button + Point{cell_pitch.x * column, cell_pitch.y * row}, toy);
}

}  // namespace

// dlg_toys
void sc_draw_gui_dialog_type20(const PanelPainter& paint) {
  paint.title("TOYS", 1, {0, -298});
  paint.picture(s_gui_toys_fill);
  paint.picture(s_gui_toys_sidebar);
}

void sc_create_toys_list(o_gui_panel_external& panel) {
  panel.game.create<o_gui_toys_handle>(panel);
  int cell = 0;
  for (const Item toy : items_of(Tab::toys)) {
    if (toy == Item::rubber_duck || toy == Item::rubber_octopus) continue;  // these live in the bathtub
    sc_create_toy_button(panel, cell++, toy);
  }
}

void give_chosen_toy(o_gui_panel_external& panel) {
  Game& game = panel.game;
  if (!panel.set_toy) {
    bring_back_tutorial_pointer(game);
    return;
  }
  forget_tutorial_pointer(game);
  if (!game.record._tutorial_toy) {
    // The very first toy leaves her sad, so that mom can teach the tickling.
    make_child_sad(game);
    sc_create_tutorial(game, tut_bedroom2);
    mark_done(game, game.record._tutorial_toy);
  } else if (auto* box = game.first<ToyBox>()) {
    box->sc_set_toy(*panel.set_toy);
  }
  stop_child_walking(game);
}

}  // namespace pemma
