/*
 * Moves the hands that show the player where to tap or drag. There are two sorts: objects that bob
 * over a spot in the room, and a single screen hand, whose whole state lies in
 * game.record.gui_hand with show_gui_hand as its switch. The setters fill that state,
 * bob_screen_hand advances it by a frame and draw_screen_hand draws it. The functions for carried
 * things and finger_paths read the same state, so what can be touched agrees with what is shown.
 */
#include "characters/hands.h"

#include <algorithm>
#include <cmath>

#include "assets/tutorial/narrator.h"
#include "characters/pemma/pemma.h"
#include "core/controls/tap_gate.h"
#include "core/save.h"
#include "progression/unlock_effect.h"

namespace pemma {
namespace {

// A hand draws back from what it points at, then taps a little past its rest point. Both grow with its scale.
constexpr double draw_back = 40 * sf;
constexpr double overshoot = 5 * sf;
// Not scaled, unlike the distances: at scale 1 the swing of 45 * sf takes about 23 steps one way,
// and a smaller hand turns sooner.
constexpr double bob_speed = 2 * sf;
// Long enough for a dropped thing to fly home.
constexpr int frames_to_settle = 40;

/// The parts of a drag that the screen hand shows, in frames: it comes down onto the thing, holds it, carries it
/// across, holds it there and lifts, fading in and out. Its finger stays on the thing, or on the copy it carries.
struct DragShown {
  static constexpr double pressing = 16;
  static constexpr double holding = 12;
  static constexpr double carrying = 54;
  static constexpr double arrived = 12;
  static constexpr double lifting = 16;
  // 16 + 12 + 54 + 12 + 16 = 110 frames: the carrying starts at 28, the thing has arrived at 82
  // and the lifting starts at 94.
  static constexpr double all = pressing + holding + carrying + arrived + lifting;
};
constexpr double lift_height = 12 * sf;
// The alpha at both ends of the round, so it does not jump when the round starts again.
constexpr double faintest = 0.2;
constexpr double copy_alpha = 0.6;

// Runs while the hand is held back. A hand that shows a drag returns as soon as the finger is up,
// any other on the 40th call in a row without a touch. A touch sets the count back to 0.
void bring_back_when_let_go(Game& game) {
  auto& hand = game.record.gui_hand;
  if (game.input.held) {
    hand.let_go_for = 0;
  } else if (hand.drag_to || ++hand.let_go_for >= frames_to_settle) {
    hand.pos = hand.start;
    // Starts by drawing back from the rest point. A drag is shown again from its first frame.
    hand.dir = -1;
    hand.shown_for = 0;
    sc_show_gui_hand(game);
  }
}

// Eases in and out for a share from 0 to 1: 0.25 gives about 0.16, 0.5 gives 0.5, and 0 and 1 stay
// as they are.
double smoothly(double share) { return share * share * (3 - 2 * share); }

void show_drag_under_way(Game& game) {
  auto& hand = game.record.gui_hand;
  const Point lifted = hand.start - turned({0, 1}, hand.angle) * (lift_height * hand.scale.y);
  // The caller must have checked that drag_to is set.
  const Point to = *hand.drag_to;
  double t = std::fmod(hand.shown_for, DragShown::all);
  hand.shown_for = t + game.step();
  // Takes the length of each part that is over off t, so the branches must stand in the order of
  // the parts, and t then counts from the start of the current one. At 40 frames, 40 - 16 - 12 =
  // 12, which is 12 frames into carrying.
  const auto part = [&t](double length) {
    const bool now = t < length;
    if (!now) t -= length;
    return now;
  };
  if (part(DragShown::pressing)) {
    const double share = t / DragShown::pressing;
    hand.pos = lifted + (hand.start - lifted) * share;
    hand.alpha = faintest + (1 - faintest) * share;
  } else if (part(DragShown::holding)) {
    hand.pos = hand.start;
    hand.alpha = 1;
  } else if (part(DragShown::carrying)) {
    // The alpha is left at the 1 that the holding set.
    hand.pos = hand.start + (to - hand.start) * smoothly(t / DragShown::carrying);
  } else if (part(DragShown::arrived)) {
    hand.pos = to;
  } else {
    // The last part is not tested against its length, so the share is capped here.
    const double share = std::min(t / DragShown::lifting, 1.0);
    hand.pos = to + (lifted - hand.start) * share;
    hand.alpha = 1 - (1 - faintest) * share;
  }
}

void bob(Game& game) {
  auto& hand = game.record.gui_hand;
  const Point pointing = turned({0, 1}, hand.angle);
  const Point turning_point = hand.start + pointing * ((hand.dir < 0 ? -draw_back : overshoot) * hand.scale.y);
  // Both axes are moved before either result is tested; joined in one condition, the second would
  // stand still until the first had arrived. On a slanted hand the shorter way is done first, and
  // the hand waits there for the other.
  const bool there_across = game.approach(hand.pos.x, turning_point.x, bob_speed);
  const bool there_down = game.approach(hand.pos.y, turning_point.y, bob_speed);
  if (there_across && there_down) hand.dir = -hand.dir;
}

}  // namespace

o_gui_hand::o_gui_hand(Game& owner, Point at, HandKind kind)
    : Object(owner, at, s_gui_hand), tutorial_index(kind), start_y(at.y) {
  on_pause = OnPause::keep;
  visible = false;
  scale = 0.6;
}

void o_gui_hand::update() {
  // Measured from start_y, as pos.y itself moves. At the scale of 0.6 the hand swings from 24 * sf
  // above it to 3 * sf below.
  const double turning_point = start_y + (rising_ ? -draw_back : overshoot) * scale.y;
  if (approach(pos.y, turning_point, bob_speed)) rising_ = !rising_;
  // See-through where it covers the child or the cat. It is tested after the move, so it fits the
  // position of this frame.
  alpha = sc_is_hand_touching_pemma(*this) || sc_is_hand_touching_cat(*this) ? 0.6 : max_alpha;
}

bool hands_wait_for_narrator(const Game& game) {
  // The HUD's buttons take a tap once they have wholly faded back in, with the top bar.
  return blocked(game, TapGate::narrator) || game.record.gui_alpha < 1;
}

bool room_hands_wait(const Game& game) { return hands_wait_for_narrator(game) || unlock_effect_is_starting(game); }

bool screen_hand_waits(const Game& game) {
  // A dialog holds the game still, the top bar's fading in with it: she may have opened it before the bar was back,
  // and what its hand points at takes a tap whatever the bar does.
  if (game.record.gui_hand.over_dialogs) return blocked(game, TapGate::narrator);
  return hands_wait_for_narrator(game);
}

o_gui_hand* find_hand(const Game& game, HandKind kind) {
  for (auto& hand : game.each<o_gui_hand>())
    if (hand.tutorial_index == kind) return &hand;
  return nullptr;
}

// The loop ends because a destroyed hand is no longer found, so destroy has to take effect for
// each at once.
void remove_hands(Game& game, HandKind kind) {
  while (auto* hand = find_hand(game, kind)) hand->destroy();
}

void sc_create_gui_tutorial(Game& game, Point at) {
  // Keeps the tutorial pointer single: a new one replaces the old.
  remove_hands(game, hand_tutorial_pointer);
  game.create<o_gui_hand>(at, hand_tutorial_pointer);
}

bool set_tutorial_pointer_aside(Game& game, const Object& thing) {
  const o_gui_hand* hand = find_hand(game, hand_tutorial_pointer);
  // The rest point, not the bobbing position, so the pointer comes back at the same height. It is
  // copied before the hand is removed.
  const Point rest = hand ? Point{hand->pos.x, hand->start_y} : Point{};
  if (!hand || !thing.is_near(rest)) return false;
  game.record.pointer_set_aside = rest;
  remove_hands(game, hand_tutorial_pointer);
  return true;
}

bool tutorial_pointer_waits(const Game& game) { return game.record.pointer_set_aside.has_value(); }

// With nothing set aside this does nothing, so it may be called at any time.
void bring_back_tutorial_pointer(Game& game) {
  if (const auto aside = game.record.pointer_set_aside) sc_create_gui_tutorial(game, *aside);
  forget_tutorial_pointer(game);
}

void forget_tutorial_pointer(Game& game) { game.record.pointer_set_aside.reset(); }

void sc_set_gui_hand(Game& game, Point at, Scale scale, double angle) {
  // Replaces the whole state, so a former drag or dialog mark is dropped. Callers that want either
  // must set it after this call.
  game.record.gui_hand = {.pos = at, .start = at, .scale = scale, .angle = angle};
  sc_show_gui_hand(game);
}

void point_into_dialog(Game& game, Point at, Scale scale, double angle) {
  sc_set_gui_hand(game, at, scale, angle);
  game.record.gui_hand.over_dialogs = true;
}

void show_drag(Game& game, Point from, Point to, Scale scale, double angle) {
  sc_set_gui_hand(game, from, scale, angle);
  game.record.gui_hand.drag_to = to;
  // Matches the first frame of the pressing, so the hand does not flash before it has moved.
  game.record.gui_hand.alpha = faintest;
}

std::optional<Carried> carried_by_hand(const Game& game, const Object& thing) {
  const auto& hand = game.record.gui_hand;
  // The thing belongs to the drag if it lies close to where the drag starts.
  if (!game.record.show_gui_hand || !hand.drag_to || !thing.is_near(hand.start, 2)) return std::nullopt;
  const double into = std::fmod(hand.shown_for, DragShown::all);
  // The copy shows from frame 28 on, when the hand sets off. Its alpha is 0.6 while carried and
  // sinks towards 0.6 * 0.2 = 0.12 as the hand lifts.
  const bool under_way = into >= DragShown::pressing + DragShown::holding;
  return Carried{
      .offset = hand.pos - hand.start, .alpha = under_way ? copy_alpha * hand.alpha : 0, .fingertip = hand.pos};
}

Point carried_offset(const Game& game, const Object& thing) {
  const auto carried = carried_by_hand(game, thing);
  return carried ? carried->offset : Point{};
}

Point reached_position(const Object& thing, Point pointer, double reach) {
  // The thing itself goes before its copy. If neither a drag nor a copy exists, the offset is zero
  // and the answer is the thing's own position.
  return thing.is_near(pointer, reach) ? thing.pos : thing.pos + carried_offset(thing.game, thing);
}

bool reaches_carried(const Object& thing, Point pointer, double reach) {
  // Moves the pointer back by the offset instead of moving the thing: with a thing at x 50 and a
  // copy 100 further right, a pointer at 150 is tested as 50.
  return thing.is_near(pointer, reach) || thing.is_near(pointer - carried_offset(thing.game, thing), reach);
}

void sc_create_tutorial_hand(Game& game, Point at, Scale scale, double angle, bool done) {
  // When done, a hand that is already showing is left as it is.
  if (!done) sc_set_gui_hand(game, at, scale, angle);
}

void point_at_hud(Game& game, HudTarget button) {
  // The finger reaches up into the button's disc, and bobs inside it.
  constexpr std::array<Point, 4> spots{{{408, 55}, {1104, 95}, {1214, 95}, {1434, 95}}};
  // The value of the enumerator is the index, so the spots must keep the order of HudTarget. A
  // value past the last spot throws.
  sc_set_gui_hand(game, game.at_design(spots.at(static_cast<std::size_t>(button))), 0.8, pointing_up);
}

void sc_hide_gui_hand(Game& game) {
  game.record.show_gui_hand = false;
  // A plain hide is final: without this mark bob_screen_hand does not bring the hand back.
  game.record.gui_hand.held_back = false;
}

void sc_show_gui_hand(Game& game) {
  game.record.show_gui_hand = true;
  game.record.gui_hand.held_back = false;
}

void hold_back_gui_hand(Game& game) {
  // A hand that was not showing is not marked, or it would appear later by itself.
  if (!game.record.show_gui_hand) return;
  sc_hide_gui_hand(game);
  // Set after the hide, which clears it.
  game.record.gui_hand.held_back = true;
  game.record.gui_hand.let_go_for = 0;
}

bool sc_get_tutorial_value(const Game& game, std::string_view key) { return game.save.read("tutorial", key, 0) != 0; }
void mark_hint_taken(Game& game, std::string_view key) { sc_save_variable_ini(game, "tutorial", key, 1); }

std::vector<FingerPath> finger_paths(const Game& game) {
  std::vector<FingerPath> paths;
  if (!room_hands_wait(game)) {
    for (const auto& hand : game.each<o_gui_hand>()) {
      // The same turning points as in o_gui_hand::update, so the path covers the whole swing.
      const Point top{hand.pos.x, hand.start_y - draw_back * hand.scale.y};
      paths.push_back(
          {{top, {hand.pos.x, hand.start_y + overshoot * hand.scale.y}}, {hand.pos.x, hand.start_y}, top, &hand});
    }
  }
  if (!game.record.show_gui_hand || screen_hand_waits(game)) return paths;
  const auto& hand = game.record.gui_hand;
  const Point pointing = turned({0, 1}, hand.angle);
  if (const auto to = hand.drag_to) {
    const Point lift = pointing * (-lift_height * hand.scale.y);
    // Four points for a drag: down onto the thing, across, and up again. A bobbing hand needs just
    // its two turning points.
    paths.push_back({{hand.start + lift, hand.start, *to, *to + lift}, hand.start, *to});
  } else {
    const Point top = hand.start - pointing * (draw_back * hand.scale.y);
    paths.push_back({{top, hand.start + pointing * (overshoot * hand.scale.y)}, hand.start, top});
  }
  return paths;
}

void bob_screen_hand(Game& game) {
  // Comes first, so a hand that is brought back already moves in this frame.
  if (game.record.gui_hand.held_back) bring_back_when_let_go(game);
  if (!game.record.show_gui_hand) return;
  if (game.record.gui_hand.drag_to) {
    show_drag_under_way(game);
  } else {
    bob(game);
  }
}

void draw_screen_hand(Game& game, Canvas& canvas) {
  const auto& hand = game.record.gui_hand;
  if (game.record.show_gui_hand)
    canvas.draw(s_gui_hand, hand.pos, {.scale = hand.scale, .angle = hand.angle, .alpha = hand.alpha});
}

}  // namespace pemma
