#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/object.h"

namespace pemma {

/// What a room hand asks for, by which its owner finds it again.
enum HandKind : int {
  hand_tutorial_pointer = -10,
  hand_hint = -1,
  hand_tap_and_swipe = 0,
  hand_tap_to_clean = 1,
  hand_tap_to_rest = 5,  ///< drawn by the bed
  hand_feed_cat = 6,     ///< drawn by the cat
  hand_touch_pemma = 7,  ///< drawn by the child
  hand_tap_to_jump = 8,
  hand_clip_left = 9,
  hand_clip_right = 10,
};

/// A hand that bobs over something in the room. It is drawn over the whole scene, except in the shop and at the
/// mirror and for the three kinds above, where its owner calls `draw_self`.
class o_gui_hand : public Object {
 public:
  o_gui_hand(Game& owner, Point at, HandKind kind = hand_hint);

  void update() override;

  const HandKind tutorial_index;
  double start_y;        ///< the rest point of the bob
  double max_alpha = 1;  ///< while it covers neither the child nor the cat

 private:
  bool rising_ = true;
};

/// While the narrator is on screen nothing but her takes a tap, and the HUD comes back from under her only after
/// she has gone: until then neither the room hands nor the screen hand show, so that a finger a child sees does what
/// it points at when tapped.
bool hands_wait_for_narrator(const Game& game);
/// The same, and a hand that comes with an unlock puff waits for its smoke to begin.
bool room_hands_wait(const Game& game);
/// Whether the screen hand waits: for the narrator and the top bar, or on a control of an open dialog for the narrator
/// alone.
bool screen_hand_waits(const Game& game);

/// The oldest hand of a kind, or null.
o_gui_hand* find_hand(const Game& game, HandKind kind);
void remove_hands(Game& game, HandKind kind);
/// Places the tutorial's one pointer in the room.
void sc_create_gui_tutorial(Game& game, Point at);
/// Where a dialog opened from what the tutorial's pointer shows points the way on itself, the pointer waits out of
/// sight: this takes it away, if it points at `thing`, and says whether it did. It is brought back where it stood
/// should the dialog close unused, and forgotten once the way on is taken or the room changes.
bool set_tutorial_pointer_aside(Game& game, const Object& thing);
bool tutorial_pointer_waits(const Game& game);
void bring_back_tutorial_pointer(Game& game);
void forget_tutorial_pointer(Game& game);

// The one hand in screen space, for buttons and panels. Its angle is one of these.
inline constexpr double pointing_down = 0;
inline constexpr double pointing_up = -180;
inline constexpr double pointing_left = -90;
inline constexpr double pointing_right = 90;

void sc_set_gui_hand(Game& game, Point at, Scale scale, double angle);
/// The same, at a control of an open dialog: this hand is drawn over the dialogs, where it is otherwise under them.
void point_into_dialog(Game& game, Point at, Scale scale, double angle);
/// Shows with the screen hand how what lies under `from` is carried to `to`, for a step that wants a drag: its
/// finger presses on it, slides across and lifts, again and again. A new hand or a hidden one ends it.
void show_drag(Game& game, Point from, Point to, Scale scale, double angle);
/// While the screen hand shows a drag of `thing`: how far it has carried it, and how strongly a faint copy of it
/// may be seen there.
struct Carried {
  Point offset;
  double alpha;
  Point fingertip;  ///< where a thing held by the finger itself, as a shower is, is drawn
};
std::optional<Carried> carried_by_hand(const Game& game, const Object& thing);
/// The same offset, or none. A press on the copy there takes the thing, as one on the thing itself does, so that a
/// finger on the hand at any moment of the drag it shows takes what it carries.
Point carried_offset(const Game& game, const Object& thing);
/// Whether a press at `pointer` lands on `thing`, or on that copy of it.
bool reaches_carried(const Object& thing, Point pointer, double reach = 2);
/// Where the thing that a press there landed on stands: the thing itself, or that copy of it.
Point reached_position(const Object& thing, Point pointer, double reach = 2);
/// The same, unless the hint has been taken: `done` is the value of its key.
void sc_create_tutorial_hand(Game& game, Point at, Scale scale, double angle, bool done);
/// A button of the top bar that the tutorial sends the player to.
enum class HudTarget { map, kitchen, bathroom, bedroom };
/// Points at it from below.
void point_at_hud(Game& game, HudTarget button);
void sc_hide_gui_hand(Game& game);
void sc_show_gui_hand(Game& game);
/// Hides the screen hand while the player holds what it points at. Unless the step is done first, with a new hand
/// or a hidden one, it shows again once she has let go and the thing has had time to settle, bobbing from its rest
/// point as it did at first; a hand that shows a drag starts it again as soon as she lets go.
void hold_back_gui_hand(Game& game);

/// Whether a hint has been taken. The keys, such as "b_sofa", live in the save file alone.
bool sc_get_tutorial_value(const Game& game, std::string_view key);
void mark_hint_taken(Game& game, std::string_view key);

/// Where a hand's fingertip goes, as a line through the points it passes; where it rests, on what it points at;
/// and the point farthest from that: the top of its bob, or where it carries a thing to.
struct FingerPath {
  std::vector<Point> through;
  Point rest;
  Point far_end;
  const o_gui_hand* room_hand = nullptr;  ///< none for the screen hand
};
/// The paths of the room hands and of the screen hand that show, in the space each is drawn in.
std::vector<FingerPath> finger_paths(const Game& game);

void bob_screen_hand(Game& game);
/// Draws the screen hand, if it is shown.
void draw_screen_hand(Game& game, Canvas& canvas);

}  // namespace pemma
