/*
 * Creates the three ways out of the bathroom and decides when each may be taken. A tap on the tub
 * or the washstand passes the tutorial and energy checks first, and then enters the room with a
 * cheer and a request to fulfil. The door leaves its taps to its base class. The locks and energy
 * icons are drawn from the same record that the taps consult.
 */
#include "rooms/bathroom/room/entrances.h"

#include "assets/rooms/bathroom/room.h"
#include "assets/rooms/house/signs.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/badges.h"
#include "progression/padlock.h"
#include "progression/unlock_effect.h"
#include "props/entrance.h"
#include "tutorial/locked_prop.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr TapGate child_and_hud = TapGate::child | TapGate::hud;

/// The tub, which leads to the bath once she has been to the toilet.
class o_bathroom_bathtub : public Entrance, public UnlockedByTutorial {
 public:
  o_bathroom_bathtub(Game& owner, Point at)
      : Entrance(owner, at, s_bathroom_bathtub, owner.record._tutorial_bath_bathtub,
                 {.gives_way_to = child_and_hud, .rest = Rest::lively}) {
    // The hand is there between two steps: after the toilet and before the first bath is
    // completed.
    if (record._tutorial_toilet && !record._tutorial_bath_completed)
      sc_create_tutorial_hand(game, at_design(351, 628), 0.6, pointing_down, sc_get_tutorial_value(game, "b_bathtub"));
  }

  void draw(Canvas& canvas) override {
    Entrance::draw(canvas);
    if (!record._tutorial_toilet) draw_padlock(canvas, padlock_.at, padlock_.scale);
    sc_draw_unlock_effect(game, canvas, *this);
    if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, padlock_.at);
  }

  // Gives the lock's place only to the tutorial step that opens the tub, and nothing to the
  // others.
  std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const override {
    return padlock_if(tutorial == tut_bathroom2, padlock_);
  }

 private:
  // Before the toilet step the tap is dropped without a dialog, as the padlock already shows. With
  // the bath completed but the tutorial still running, the tap does nothing either.
  void tapped() override {
    if (!record._tutorial_toilet || refuse_while_resting()) return;
    // The tutorial has one bath.
    if (game.tutorial_finished() || !record._tutorial_bath_completed) enter(Room::bathtub, cheer(), request_bath);
  }

  // Worked out from pos, which the base class has set by then. Drawing and padlock_opened_by()
  // share this one value, so that the lock being opened sits exactly where the closed one was
  // drawn.
  const Padlock padlock_{pos + Point{78, 12} * sf, 0.85};
};

/// The washstand with its mirror, which leads to washing and brushing.
class o_bathroom_mirror : public Entrance, public BathroomMirror {
 public:
  o_bathroom_mirror(Game& owner, Point at)
      : Entrance(owner, at, s_bathroom_mirror, owner.record._tutorial_bath_mirror,
                 {.gives_way_to = child_and_hud | TapGate::edge_buttons, .rest = Rest::lively}),
        BathroomMirror(this) {}

  // The order of the pictures is their layering: the glass goes last, to stand on top of its
  // shadow. The lock and the energy icon then cover them all.
  void draw(Canvas& canvas) override {
    Entrance::draw(canvas);
    for (const Picture thing : {s_bathroom_mirror_tools, s_bathroom_glass_shadow, s_bathroom_glass})
      canvas.draw(thing, pos);
    if (!game.tutorial_finished()) draw_padlock(canvas, pos, 0.8);
    if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, pos + Point{0, 17 * sf});
  }

 private:
  // The tutorial is checked first, and its refusal ends the test, so one tap brings up one refusal
  // at most.
  void tapped() override {
    if (refuse_during_tutorial(game) || refuse_while_resting()) return;
    enter(Room::mirror, cheer(), request_mirror);
    sc_set_request_reward(game, request_brush_teeth);
  }
};

/// The door to the living room.
class o_bathroom_door_living : public Door {
 public:
  // Needs no tap handling here: the target room, the sign and the wait for the tutorial's end are
  // all handed to Door.
  o_bathroom_door_living(Game& owner, Point at)
      : Door(owner, at, s_bathroom_door_living, owner.record._tutorial_door_bath_to_living, Room::living,
             {.picture = s_gui_door_living, .offset = {120, 190}},
             {.gives_way_to = child_and_hud | TapGate::edge_buttons, .highlight = 0.3, .after_tutorial = true}) {}
};

}  // namespace

void create_bathroom_entrances(Game& game) {
  game.create<o_bathroom_bathtub>(game.at_factor(376, 789));
  game.create<o_bathroom_mirror>(game.at_factor(1714, 609));
  // The 4:3 layout sees the wall only up to 1680, so there the door stands a little further in.
  game.create<o_bathroom_door_living>(game.at_factor(2144, 118) - Point{game.narrow() ? 20 * sf : 0, 0});
}

}  // namespace pemma
