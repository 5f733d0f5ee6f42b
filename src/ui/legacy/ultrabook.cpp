/*
 * Compares what the sensor says about the laptop's posture with what the pointer and the tilt
 * suggest. Once a short wait has run out, support is checked a single time, and without it the
 * later frames do nothing. With support, each frame guesses the use, reads the sensor, sets the
 * cursor and may open the pause panel.
 */
#include "ui/legacy/ultrabook.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/pause.h"
#include "services/services.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

o_ultrabook::o_ultrabook(Game& owner) : Object(owner), sensor_(owner.services.mode_sensor()) {
  persistent = updates_while_paused = true;
  sensor_.sc_init_dll();
  tilt_x_ = sensor_.tilt().x;
}

void o_ultrabook::early_update() {
  if (until_ready_.ran_out(game)) return start_watching();
  if (!supported_) return;

  // Has to come before `state_` is overwritten, because without any sign the guess is the state of
  // the frame before. From laptop, with no sign, a sensor reading of 0 gives tablet against a
  // guess of laptop, and the game pauses.
  const Use guess = guess_use();
  const bool by_finger = sensor_.sc_clicked(1, 2) != 0;
  state_ = sensor_.sc_get_state(1, 2) == 0 ? Use::tablet : Use::laptop;
  show_cursor_to_touchpad(by_finger);

  const bool may_pause = !is_front_end(game.room()) && game.curtain_idle() && !sc_is_paused(game);
  if (state_ != guess && !by_finger && may_pause) sc_create_pause_panel(game);
}

void o_ultrabook::start_watching() {
  supported_ = sensor_.sc_get_state(10, 2) != ModeSensor::no_support;
  if (!supported_) return;
  game.display.show_cursor(false);
  game.set_render_size({game.narrow() ? 1440 : 1920, 1080});
}

// A touchpad glides the pointer about, where a finger makes it jump. Without a sign of either, nothing has changed.
o_ultrabook::Use o_ultrabook::guess_use() {
  constexpr int long_enough = 6;
  const Input& input = game.input;
  // Reads the count of resting frames before the next line resets it.
  const bool jumped = input.pressed && input.moved && frames_resting_ == long_enough;
  frames_resting_ = input.moved ? 0 : std::min(frames_resting_ + 1, long_enough);
  frames_moving_ = input.moved && !input.held ? std::min(frames_moving_ + 1, long_enough) : 0;

  const ModeSensor::Tilt tilt = sensor_.tilt();
  // The exchange stores the new reading, so sway is measured from one call to the next: 0.10 to
  // 0.15 counts, a drift of 0.03 a call does not.
  const bool swayed = std::abs(tilt.x - std::exchange(tilt_x_, tilt.x)) >= 0.04;
  const bool lies_flat = tilt.z <= -0.92;
  if (jumped || swayed || lies_flat || input.suspended) return Use::tablet;
  return frames_moving_ == long_enough ? Use::laptop : state_;
}

void o_ultrabook::show_cursor_to_touchpad(bool by_finger) {
  if (by_finger || state_ == Use::tablet) {
    game.display.show_cursor(false);
  } else if (game.input.pressed || game.input.moved) {
    game.display.show_cursor(true);
  }
}

}  // namespace pemma
