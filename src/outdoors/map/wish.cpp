#include "outdoors/map/wish.h"

#include <algorithm>

#include "assets/characters/pemma.h"
#include "assets/outdoors/map.h"
#include "assets/sounds.h"
#include "characters/characters.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "flow/sound.h"
#include "outdoors/map/layers.h"

namespace pemma {
namespace {

constexpr double frames_between_wishes = 540;

/// Two times in three she wishes for a game, which then pays twice. Otherwise she only dreams.
BubbleIcon make_a_wish(Game& game) {
  if (game.random.one_in(3))
    return game.random.pick({BubbleIcon{s_worldmap_wish_balloons, 0, 1}, {s_worldmap_wish_home, 0, 1.0 / 3}});
  game.record.intro_request = static_cast<MiniGame>(game.random.whole(game_swing, game_crane));
  return icon_of(request_minigame, game.record.intro_request);
}

/// The child, who leans in at the map's lower right corner and shows her wish.
class o_pemma_worldmap_request : public Object {
 public:
  explicit o_pemma_worldmap_request(Game& owner) : Object(owner, {}, s_pemma_worldmap), wish_(make_a_wish(owner)) {
    pos = game.room_size + Point{width(), 64 * sf};
    angle = 23;
    depth = map_layer::child;
    sc_play_sound(game, sd_hi);
  }

  void update() override {
    if (stage_ == Stage::coming && approach(pos.x, stop_x(), slide_speed)) stage_ = Stage::asking;
    if (stage_ == Stage::asking && stay_.ran_out(game)) {
      stage_ = Stage::leaving;
      sc_play_sound(game, sd_gui_woosh);
    }
    wave();
    if (stage_ == Stage::leaving && approach(pos.x, game.room_size.x + width() + 25 * factor, slide_speed)) destroy();
  }

  void draw_gui(Canvas& canvas) override {
    if (stage_ == Stage::asking) sc_draw_request_bubble(game, canvas, pos + bubble_offset, wish_, pos.x);
  }

 private:
  enum class Stage { coming, asking, leaving };
  static constexpr double slide_speed = 20 * factor;
  /// Beside her head, and clear of the park's name and caption.
  static constexpr Point bubble_offset = Point{-10, -565} * factor;
  static constexpr double loop_start = 2;
  static constexpr double loop_end = 8;

  /// In the 4:3 layout she comes further in, so that the screen's edge does not cut her off.
  double stop_x() const { return std::min(at_factor(2213, 0).x, game.room_size.x - 270 * sf); }

  /// To and fro through the middle of the animation, and to its end as she leaves.
  void wave() {
    if (forwards_ && stage_ == Stage::leaving) {
      approach(frame, frames() - 1, 0.25);
    } else if (approach(frame, forwards_ ? loop_end : loop_start, 0.25)) {
      forwards_ = !forwards_;
    }
  }

  BubbleIcon wish_;
  Stage stage_ = Stage::coming;
  Countdown stay_{180};
  bool forwards_ = true;
};

}  // namespace

void count_down_to_wish(Game& game) {
  Record& record = game.record;
  if (!record._tutorial_worldmap || !record._can_play || child_is_asleep(game)) return;
  if (game.exists<o_pemma_worldmap_request>() || game.exists<o_gui_hand>() ||
      blocked(game, TapGate::any_dialog | TapGate::level_up | TapGate::narrator | TapGate::old_pause_menu))
    return;
  if (every(game, record.worldmap_request_steps, frames_between_wishes) && game.tutorial_finished())
    game.create<o_pemma_worldmap_request>();
}

}  // namespace pemma
