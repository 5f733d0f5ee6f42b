/*
 * Turns a held finger into crane moves: a move button calls travel on each frame it is down while
 * the claw is at the top, and the drop button calls dive when a press begins on it and the claw is
 * ready.
 */
#include "minigames/crane/buttons.h"

#include "assets/minigames/crane.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "flow/sound.h"
#include "minigames/crane/claw.h"

namespace pemma {
namespace {

constexpr double console_y = 1422;

bool under_finger(const Object& button) {
  const Game& game = button.game;
  return game.input.held && button.is_near(game.input.pointer) && !blocked(game, TapGate::dialog);
}

}  // namespace

o_crane_button_move::o_crane_button_move(Game& owner, o_crane& crane, int side)
    : Object(owner, owner.at_factor(side < 0 ? 1103 : 1539, console_y), s_crane_button_move),
      crane_(crane),
      side_(side) {
  scale.x = -side;
}

void o_crane_button_move::update() {
  const bool was_down = down_;
  // The hold must begin on the button. A finger that slides onto it does nothing, and one that
  // slides off must be set down anew.
  down_ = under_finger(*this) && (was_down || hold_begins(game));
  frame = down_ ? 1 : 0;
  // Away from the top the crane keeps its own buzz going, so the sound is left alone here.
  if (!crane_.at_top()) return;
  if (down_) {
    crane_.travel(side_);
  } else if (was_down) {
    sc_stop_sound(game, sd_buzz);
  }
}

o_crane_button_drop::o_crane_button_drop(Game& owner, o_crane& crane)
    : Object(owner, owner.at_factor(2051, console_y), s_crane_button_drop), crane_(crane) {}

void o_crane_button_drop::update() {
  if (crane_.state() == o_crane::State::ready && hold_begins(game) && under_finger(*this)) crane_.dive();
  frame = crane_.state() == o_crane::State::ready ? 0 : 1;
}

}  // namespace pemma
