/*
 * Runs one visit of the ride-on car, from its arrival at the left to its exit at the right. update
 * picks the phase from three flags: arrived_, mounted and disable. A tap sets goto_car on o_pemma,
 * and that must be false again before the car may leave. Driving and drawing share pos,
 * wheel_angle_ and scale.x, which is the way it faces.
 */
#include "outdoors/park/car.h"

#include <cmath>

#include "assets/characters/pemma.h"
#include "assets/outdoors/map.h"
#include "assets/outdoors/park.h"
#include "characters/laugh.h"
#include "characters/pemma/pemma.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/save.h"
#include "outdoors/park/scenery.h"
#include "outdoors/soft_sounds.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// The ride-on car. It drives up, waits for a tap, takes the child for one lap and drives off.
class o_park_car : public Object, public RideOnCar {
 public:
  explicit o_park_car(Game& owner)
      : Object(owner, Point{-380, 834} * sf, s_park_car),
        press_(*this, {.gate = TapGate::room | TapGate::child, .reach = 0}) {
    depth = park_layer::car;
    play_softly(game, sd_car, 0.04);
  }

  void update() override {
    if (!disable && !arrived_) drive_in();
    // arrived_ is tested first, so the wait is counted from the stop and not from the drive in.
    if (arrived_ && !mounted && patience_.ran_out(game)) disable = true;
    if (press_.released_inside(!disable && !mounted)) invite_child();
    if (mounted && !disable) ride();
    // disable alone does not send it off: while goto_car is still true the car stands there, so it
    // cannot leave while she is on her way.
    if (const auto* her = game.first<o_pemma>(); disable && her && !her->goto_car) drive_away();
  }

  void draw(Canvas& canvas) override {
    canvas.draw(s_park_car_shadow, part(-38, 148), look());
    draw_body(canvas, look());
    if (press_.down() && !mounted) draw_body(canvas, {.alpha = 0.3, .blend = Blend::add});
  }

 private:
  static constexpr double stop_x = 760 * sf;
  static constexpr double frames_waiting = 520;
  static constexpr int turns_in_a_lap = 2;

  /// Moves the way it faces, and turns the wheels by as much.
  void roll(double pace) {
    pos.x += pace * scale.x * game.step();
    wheel_angle_ -= pace * game.step();
  }

  void stop() {
    pos.x = stop_x;
    sc_stop_sound(game, sd_car);
  }

  // It brakes for a point well beyond its stop, so it arrives with some way on.
  void drive_in() {
    const double pace = 1 + std::abs(760 - pos.x) / 60;
    pos.x += pace * sf * game.step();
    wheel_angle_ -= pace * game.step();
    if (pos.x < stop_x) return;
    arrived_ = true;
    stop();
  }

  void invite_child() {
    auto* her = game.first<o_pemma>();
    if (!her) return;
    if (!record._can_play) {
      if (game.tutorial_finished()) sc_create_energy_dialog(game);
    } else if (her->asleep()) {
      sc_create_gui_dialog_external(game, dlg_must_rest);
    } else if (her->fully_visible() && !her->goto_car) {
      sc_stop_all_pemma_sounds(game);
      sc_play_sound(game, sd_gui_woosh);
      keep_playing(game, sd_cute);
      her->start(pemma_state_idle);
      her->goto_car = true;
      sc_flurry(game, "Used Park Car");
      mark_done(game, record._tutorial_car);
      // A fresh wait, so that the frames already spent do not cut short her walk to the car.
      patience_.start(frames_waiting);
    }
  }

  void ride() {
    constexpr double out_of_sight = 40 * sf;
    keep_playing_softly(game, sd_car, 0.25);
    car_pemma_index_ += 0.25 * game.step();
    roll(4 * sf);
    if (turns_ < turns_in_a_lap) {
      // Going right it leaves the screen and comes back facing left, then does the same at the
      // left edge. With turns_ at 2 it faces right again, and reaching stop_x ends the ride.
      if (scale.x > 0 ? pos.x >= game.room_size.x + out_of_sight : pos.x <= -out_of_sight) turn_round();
    } else if (pos.x >= stop_x) {
      mounted = false;
      disable = true;
      stop();
    }
  }

  void turn_round() {
    const double length = game.library.width(s_park_car_front);
    // The body reaches forward from pos, so a mirrored car needs its own length beyond the edge to
    // come in nose first.
    pos.x = scale.x > 0 ? game.room_size.x + length : -length;
    scale = scale.mirrored();
    ++turns_;
    giggle_or_laugh(game);
  }

  void drive_away() {
    keep_playing_softly(game, sd_car, 0.1);
    roll(12 * sf);
    // The front picture is drawn 34 units behind pos, so the tail has to clear the edge too.
    if (pos.x < game.room_size.x + 34 * sf) return;
    sc_stop_sound(game, sd_car);
    destroy();
  }

  // scale.x flips the offset with the car: facing left, an x of 118 lands 118 * sf to the left of
  // pos.
  Point part(double x, double y) const { return pos + Point{x, y} * (scale * sf); }

  void draw_body(Canvas& canvas, Look as) const {
    canvas.draw(picture, pos, as);
    // The rider's picture has the steering wheel in it, so the empty one shows for as long as she is see-through.
    if (pemma_alpha < 1) canvas.draw(s_park_car_steering_wheel, part(118, 24), as);
    if (pemma_alpha > 0)
      canvas.draw(s_park_car_pemma, part(-11, -109), {.frame = car_pemma_index_, .scale = scale, .alpha = pemma_alpha});
    canvas.draw(s_park_car_front, part(-34, 1), as);
    // wheel_angle_ falls whichever way the car goes, so the sign of scale.x is what reverses the
    // wheels when it faces left.
    as.angle = wheel_angle_ * scale.x;
    for (const double axle : {32, 205}) canvas.draw(s_park_car_wheel, part(axle, 186), as);
  }

  Press press_;
  Countdown patience_{frames_waiting};
  bool arrived_ = false;
  int turns_ = 0;
  double wheel_angle_ = 0;
  double car_pemma_index_ = 0;
};

}  // namespace

void o_park_road::send_car() { game.create<o_park_car>(); }

}  // namespace pemma
