/*
 * Runs the cycle of grabbing, carrying and putting back that the bathroom tools share, and draws a
 * tool at home, in the hand and in between. On each frame update() asks the drag for an event: a
 * carry goes to the carry() hook, a drop to put_back(). With neither, it looks for a new press and
 * calls reached_for(), where a subclass picks the tool up or refuses. A single alpha drives both
 * ends of a fade, so a change of place starts by setting it to 0.
 */
#include "rooms/bathroom/tools/tool.h"

#include "characters/hands.h"
#include "core/badges.h"
#include "core/controls/taps.h"
#include "economy/stock.h"
#include "engine/graphics/transform.h"
#include "flow/sound.h"
#include "rooms/bathroom/tools/hand_shower.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

Tool::Tool(Game& owner, Point at, const ToolKind& kind) : Object(owner, at, kind.picture), kind_(kind) {
  angle = kind.resting_angle;
  depth = -6;
  drag_.grip = kind.grip;
}

void Tool::update() {
  approach(alpha, 1, 0.1);
  if (invites()) glow_.update(game);

  const Drag::Event event = drag_.update(false);
  if (event == Drag::Event::carried) {
    carry();
  } else if (event == Drag::Event::dropped) {
    put_back();
  } else if (grab_begins(game) && under_pointer() && !player_is_busy(game) && !blocked(game, kind_.gate)) {
    Usc_disable_click(game);
    reached_for();
  }
}

void Tool::pick_up() {
  drag_.grab();
  picture = held_picture();
  frame = kind_.held_frame;
  alpha = 0;
  sc_play_sound(game, kind_.handling_sound);
}

void Tool::put_back() {
  put_back_silently();
  sc_play_sound(game, kind_.handling_sound);
}

// The ghost keeps the place and look the tool had when it was let go, so it must be taken before
// the drag moves the tool home and before picture, angle and alpha are reset.
void Tool::put_back_silently() {
  leaves_hand();
  ghost_at = pos;
  ghost_ = look();
  drag_.put_back();
  play(kind_.picture);
  angle = kind_.resting_angle;
  alpha = 0;
  glow_ = inviting_glow;
  work(false);
}

bool Tool::work(bool working) {
  if (working) {
    keep_playing(game, kind_.working_sound);
  } else {
    sc_stop_sound(game, kind_.working_sound);
  }
  return working;
}

// True means there is nothing to use, even when no dialog opens: before the tutorial is finished
// the answer is the same, but silent.
bool Tool::out_of(Item item) {
  if (owns(game, item)) return false;
  if (game.tutorial_finished()) sc_create_gui_dialog_external(game, dlg_buy_item, {.item = item});
  return true;
}

// A tool that is still fading in cannot be grabbed, so one just put back has to reach full alpha
// first.
bool Tool::under_pointer() const { return fully_shown() && reaches_carried(*this, game.input.pointer); }

bool Tool::shown_carried() const { return carried_by_hand(game, *this).has_value(); }

bool Tool::invites() const { return is_due() && fully_shown() && !player_is_busy(game); }

void Tool::draw(Canvas& canvas) {
  const double shown = resting_alpha();
  if (shown <= 0) return;
  if (kind_.shadow.picture) canvas.draw(kind_.shadow.picture, game.at_design(kind_.shadow.at), {.alpha = shown});
  draw_resting(canvas, {.angle = kind_.resting_angle, .alpha = shown});
  if (invites()) draw_resting(canvas, {.angle = kind_.resting_angle, .alpha = glow_.value, .blend = Blend::add});
  if (const auto& stock = kind_.stock)
    draw_stock_badge(canvas, game.at_factor(stock->badge), owned(game, stock->item), 1.3, shown);
}

void Tool::draw_resting(Canvas& canvas, const Look& look) const {
  canvas.draw(kind_.picture, home(), look);
  if (kind_.cap.picture) canvas.draw(kind_.cap.picture, home() + kind_.cap.at * sf, look);
}

Box Tool::resting_box() const {
  const Box box = game.library.box(kind_.picture) + home();
  if (!kind_.cap.picture) return box;
  return engine::bounding(box, game.library.box(kind_.cap.picture) + home() + kind_.cap.at * sf);
}

// Mirrors resting_alpha(). At an alpha of 0.3, a tool just let go shows its ghost at 0.7 and its
// home picture at 0.3. The carrying hint comes last, once the tool is at home and fully shown.
void Tool::draw_in_hand(Canvas& canvas) const {
  if (held()) {
    draw_self(canvas);
  } else if (!fully_shown()) {
    Look fading = ghost_;
    fading.alpha = 1 - alpha;
    canvas.draw(held_picture(), ghost_at, fading);
  } else if (const auto carried = carried_by_hand(game, *this); carried && carried->alpha > 0) {
    canvas.draw(held_picture(), pos + carried->offset, {.frame = kind_.held_frame, .alpha = carried->alpha});
  }
}

bool player_is_busy(const Game& game) {
  for (const Tool& tool : game.each<Tool>())
    if (tool.held()) return true;
  const auto* button = game.first<ShowerButton>();
  return button && button->pressed();
}

void refuse_second_use(Game& game) { tell_player(game, "This item can only be used#once during this activity!"); }

}  // namespace pemma
