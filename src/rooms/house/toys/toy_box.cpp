/*
 * Puts the toy box in the bedroom and carries a choice from tap to play. A tap that passes the
 * checks opens the list; the list reports the toy through toy_tapped, which either turns to an
 * offer or stores the toy and closes; sc_set_toy then records it and starts her play. While she
 * plays the box is dimmed, and takes_taps reads that same alpha to keep it shut.
 */
#include "rooms/house/toys/toy_box.h"

#include "assets/rooms/house/bedroom.h"
#include "characters/cat/things.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/needs.h"
#include "props/tap_prop.h"
#include "rooms/house/jumping_furniture.h"
#include "rooms/house/layers.h"
#include "rooms/house/toys/play_toys.h"
#include "services/analytics.h"
#include "tutorial/locked_prop.h"
#include "ui/dialogs/hooks.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

// A ball that has faded out entirely does not block the box; a visible one does, with a margin of
// 6 design units.
bool sc_is_touching_cat_ball(const Game& game) {
  const auto* ball = game.first<o_cat_ball>();
  return ball && ball->alpha > 0 && ball->is_near(game.input.pointer, 6 * sf);
}

/// The toy box, which opens the list of toys. It is dim, and shut, while she plays.
class o_bedroom_toys : public TapProp, public ToyBox, public UnlockedByTutorial {
 public:
  explicit o_bedroom_toys(Game& owner)
      : TapProp(owner, owner.at_factor(773, 1213), s_bedroom_toys, owner.record._tutorial_toys,
                {.gives_way_to = TapGate::child, .highlight = 0.3, .rest = Rest::up}) {
    depth = house_layer::table;
    if (record.waits_for_first_toy()) sc_set_gui_hand(game, game.at_design(hand_on_lid), 0.6, pointing_down);
  }

  void update() override {
    // After play it takes 5 steps of 0.1 to go from 0.5 to 1, and the box stays shut until then.
    approach(alpha, toy_is_playing(game) ? 0.5 : 1, 0.1);
    TapProp::update();
  }

  void draw(Canvas& canvas) override {
    TapProp::draw(canvas);
    if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, pos);
    if (!record._tutorial_request_toy) draw_padlock(canvas, pos, padlock_size);
    sc_draw_unlock_effect(game, canvas, *this);
  }

  void toy_tapped(o_gui_panel_external& list, Item toy) override {
    // Until the tutorial is finished, the talking doll is the one toy that can be taken, and only
    // if owned. Other taps are dropped without an offer.
    if (!game.tutorial_finished() && (toy != Item::talking_doll || !owns(game, toy))) return;
    // A toy must be both unlocked and owned; failing either, the panel changes to the offer and no
    // reward is given.
    if (!is_unlocked(game, toy) || !owns(game, toy))
      return sc_set_panel_transition(list, list_offer_for(game, toy), {.item = toy});
    sc_set_refresh_stats(game, toy);
    sc_set_request_reward(game, request_play_toy);
    // Set before closing, so the list already holds the choice when it shuts.
    list.set_toy = toy;
    list.close();
  }

  void sc_set_toy(Item toy) override {
    record.toy_sprite = toy;
    // The toy is recorded even when she is not in the room; just the play needs her.
    if (auto* her = game.first<o_pemma>()) sc_spawn_bedroom_toy(*her, toy);
  }

  std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const override {
    return padlock_if(tutorial == tut_bedroom1, {pos, padlock_size});
  }

 private:
  static constexpr double padlock_size = 0.85;
  // The tutorial's finger, low enough on the lid that the top of its bob still lies on the box.
  static constexpr Point hand_on_lid{548, 785};

  bool takes_taps() const override {
    // Alpha must be exactly 1, so even a nearly restored box ignores taps. The ball and the seats
    // win where they overlap it.
    return alpha == 1 && !room_is_dark(game) && !sc_is_touching_cat_ball(game) && !is_touching_seat(game);
  }

  void tapped() override {
    const auto* her = game.first<o_pemma>();
    if (!record._tutorial_bedroom || refuse_without_energy(game)) return;
    if (record._tutorial_toy && refuse_during_tutorial(game)) return;
    if (refuse_while_resting() || her->goto_small_sofa) return;
    // Placed after the refusals, so a refused tap neither marks the box used nor hides the hand.
    mark_used();
    sc_flurry(game, "Clicked on Toy Box");
    sc_hide_gui_hand(game);
    // The list's own hand shows her the toy to take; closed without one, it gives the box its hand back.
    set_tutorial_pointer_aside(game, *this);
    sc_create_gui_dialog_external(game, dlg_toys);
  }
};

}  // namespace

void create_toy_box(Game& game) { game.create<o_bedroom_toys>(); }

}  // namespace pemma
