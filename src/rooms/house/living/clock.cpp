/*
 * Runs a wall clock whose three hands follow the game time in the record, and which can take over
 * the room's view. A tap, the end of the countdown or a pause merely sets the wanted state; the
 * zoom then moves towards it over the following updates and rewrites game.view at each step. Taps
 * and the glow wait until the zoom has arrived.
 */
#include "assets/rooms/house/living.h"
#include "assets/sounds.h"
#include "core/controls/glow.h"
#include "core/controls/touch.h"
#include "flow/sound.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double frames_to_zoom = 30;
constexpr double frames_zoomed_in = 210;
constexpr TapGate gives_way_to =
    TapGate::room | TapGate::still_narrator | TapGate::old_dialog | TapGate::hud | TapGate::child;

/// The wall clock. It chimes the game's hours, and a tap zooms the view in on it for a few seconds.
class o_living_clock : public Object {
 public:
  explicit o_living_clock(Game& owner) : Object(owner, owner.at_factor(1415, 368), s_living_clock) {
    scale = sf;
    depth = house_layer::on_wall;
  }

  void update() override {
    // Starting from the current hour keeps the clock silent on entering the room. This stands
    // before the early return so that an hour that changes during a zoom still chimes.
    if (std::exchange(previous_hour_, record.time_hour) != record.time_hour) sc_play_sound(game, sd_clock);
    if (moving()) return wants_close_up_ ? sc_living_clock_zoom_in() : sc_living_clock_zoom_out();
    glow_.update();
    if (wants_close_up_ && close_up_.ran_out(game)) {
      wants_close_up_ = false;
    } else if (is_touched(*this, gives_way_to)) {
      wants_close_up_ = !wants_close_up_;
      glow_.mark_used();
      sc_flurry(game, wants_close_up_ ? "Clicked Clock - Zoom In" : "Clicked Clock - Zoom Out");
    }
  }

  // Changes the goal alone; the view travels back in later updates.
  void game_paused() override { wants_close_up_ = false; }

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    if (!moving()) glow_.draw(canvas);
    // The hands take fractions of a turn: hour 15 gives 1.25 turns, which is -450 degrees and
    // looks the same as -90.
    draw_hand(canvas, record.time_hour / 12.0, {1.05, 0.8});
    draw_hand(canvas, record.time_minute / 60.0, {1, 1});
    draw_hand(canvas, record.time_second / 60.0, {0.5, 1});
  }

 private:
  // The exact comparison relies on approach ending on precisely 0 or 1.
  bool moving() const { return zoom_ != (wants_close_up_ ? 1 : 0); }

  void sc_living_clock_zoom_in() {
    if (approach(zoom_, 1, 1 / frames_to_zoom)) {
      // The countdown starts on arrival, so the 30 frames of zooming do not shorten the 210 frames
      // of close-up.
      close_up_.start(frames_zoomed_in);
      keep_playing(game, sd_clock);
    }
    set_view();
  }

  void sc_living_clock_zoom_out() {
    if (approach(zoom_, 0, 1 / frames_to_zoom)) return game.view.reset();
    set_view();
  }

  void set_view() {
    // At zoom 1 the view is half the room in each direction, with its left edge 400 units left of
    // the clock. At 0.5 it is three quarters of the room and has moved half that way.
    const Point corner{(pos.x - 400 * sf) * zoom_, 0};
    game.view = Box::between(corner, corner + game.room_size * (1 - zoom_ / 2));
  }

  void draw_hand(Canvas& canvas, double turns, Scale size) const {
    canvas.draw(s_living_clock_arrow, pos, {.scale = size * sf, .angle = -360 * turns});
  }

  Glow glow_{*this, record._tutorial_clock};
  int previous_hour_ = record.time_hour;
  bool wants_close_up_ = false;
  double zoom_ = 0;  ///< 0 the whole room, 1 the close-up
  Countdown close_up_;
};

}  // namespace

void create_wall_clock(Game& game) { game.create<o_living_clock>(); }

}  // namespace pemma
