/*
 * Builds the bedroom's ways out: the living room door, the books and the wardrobe. Each hands its
 * place, picture, saved flag and tap options to its base class, and takes no taps while the room
 * is dark. For the books and the wardrobe, tapped() decides between a refusal and enter(), which
 * is given the target room, a sound and the request that the visit answers.
 */
#include "assets/rooms/house/bedroom.h"
#include "assets/rooms/house/signs.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "progression/padlock.h"
#include "props/entrance.h"
#include "rooms/house/bedroom/furniture.h"
#include "rooms/house/jumping_furniture.h"
#include "rooms/house/layers.h"
#include "tutorial/locked_prop.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// The door to the living room, behind the bunny chair.
class o_bedroom_door_living : public Door {
 public:
  explicit o_bedroom_door_living(Game& owner)
      : Door(owner, owner.at_factor(405, 219), s_bedroom_door, owner.record._tutorial_door_bedroom_to_living,
             Room::living, {s_gui_door_living, {48, 141}, {1, 1.2}, 2},
             {.gives_way_to = TapGate::hud, .after_tutorial = true}) {
    depth = house_layer::on_wall;
  }

 private:
  // The bunny chair stands in front of the door, so a press within the chair's reach must not open
  // the door too.
  bool takes_taps() const override { return !room_is_dark(game) && !is_touching_seat(game); }
};

/// The books on the shelf, which lead to the arithmetic game once it is bought.
class o_bedroom_books : public Entrance, public Padlocked {
 public:
  explicit o_bedroom_books(Game& owner)
      : Entrance(owner, owner.at_factor(1072, 361), s_bedroom_books, owner.record._tutorial_books,
                 {.gives_way_to = TapGate::child, .highlight = 0.3, .after_tutorial = true}) {
    depth = house_layer::on_wall;
  }

  void draw(Canvas& canvas) override {
    // Chosen afresh on every draw, and before the base draws, so the books change as soon as
    // is_unlocked() turns true.
    picture = is_unlocked(game, Item::math_mini_game) ? s_bedroom_books : s_bedroom_books_locked;
    Entrance::draw(canvas);
    draw_padlock_of(*this, Item::math_mini_game, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == Item::math_mini_game, {pos, 0.45});
  }

 private:
  bool takes_taps() const override { return !room_is_dark(game); }

  void tapped() override {
    // An offer made here ends the tap, so the room is entered only by a player who owns the item.
    if (offer_unless_owned(game, Item::math_mini_game)) return;
    // While _can_play is false, an empty Sound is passed instead of a cheer.
    enter(Room::book, record._can_play ? cheer() : Sound{}, request_math_book);
  }
};

/// The wardrobe's doors, which lead to dressing up. The tutorial opens them for its one visit.
class o_bedroom_wardrobe : public Entrance, public UnlockedByTutorial {
 public:
  explicit o_bedroom_wardrobe(Game& owner)
      : Entrance(owner, owner.at_factor(1867, 510), s_bedroom_wardrobe, owner.record._tutorial_wardrobe,
                 {.gives_way_to = TapGate::edge_buttons | TapGate::hud | TapGate::child,
                  .highlight = 0.1,
                  .rest = Rest::up}) {
    depth = house_layer::on_wall;
    // The hand shows from the time the wardrobe has been requested until the initial shop is done.
    if (record._tutorial_request_wardrobe && !record._tutorial_initial_shop)
      sc_set_gui_hand(game, at_design(1313, 384), 0.6, pointing_down);
  }

  void draw(Canvas& canvas) override {
    Entrance::draw(canvas);
    if (!record._tutorial_request_wardrobe) draw_padlock(canvas, pos, padlock_size);
    sc_draw_unlock_effect(game, canvas, *this);
    if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, pos);
  }

  std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const override {
    return padlock_if(tutorial == tut_bedroom4, {pos, padlock_size});
  }

 private:
  // Shared by draw() and padlock_opened_by(), so that the padlock on the wardrobe and the one
  // reported for the tutorial keep the same size.
  static constexpr double padlock_size = 0.9;

  bool takes_taps() const override { return !room_is_dark(game); }

  void tapped() override {
    const auto* her = game.first<o_pemma>();
    // Before the happiness potion has been given, or without a child in the room, a tap does
    // nothing and gives no message.
    if (!record._tutorial_happiness_potion || !her) return;
    // Between the initial shop and the end of the tutorial the wardrobe is shut again: whatever
    // refuse_without_energy() returns, this branch does not lead to enter(). In the other cases a
    // sleepy child is turned away first, then a resting one.
    if (record._tutorial_initial_shop && !game.tutorial_finished()) {
      refuse_without_energy(game);
    } else if (her->sleepy()) {
      sc_create_gui_dialog_external(game, dlg_must_rest);
    } else if (!refuse_while_resting()) {
      enter(Room::wardrobe, cheer(), request_dress_up);
    }
  }
};

}  // namespace

void create_bedroom_entrances(Game& game) {
  game.create<o_bedroom_door_living>();
  game.create<o_bedroom_books>();
  game.create<o_bedroom_wardrobe>();
}

}  // namespace pemma
