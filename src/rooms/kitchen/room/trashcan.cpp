/*
 * Shows the rubbish counted in record.trash_number and lets the player clear it. The constructor
 * decides from that count whether to create a button over the can; pressing the button calls
 * empty(), which resets the count and spawns the star. With no rubbish left, a tap starts a
 * countdown during which rock() swings the can from side to side.
 */
#include "rooms/kitchen/room/trashcan.h"

#include <array>

#include "assets/rooms/kitchen/room.h"
#include "assets/ui/hud.h"
#include "flow/sound.h"
#include "progression/rewards.h"
#include "rooms/kitchen/stars.h"
#include "services/analytics.h"

namespace pemma {
namespace {

struct Piece {
  Picture picture;
  Point offset;  ///< in factor units
};

// draw() indexes this with numbers below record.trash_number, so that count must not pass
// Record::max_trash; book_clean_plate() caps it there.
constexpr std::array<Piece, Record::max_trash> pieces{{
    {s_kitchen_thrash1, {-17, -102}},
    {s_kitchen_thrash2, {47, -92}},
    {s_kitchen_thrash3, {-1, -83}},
    {s_kitchen_thrash4, {48, -37}},
}};

/// The button over a full can.
class o_button_trash : public Object {
 public:
  o_button_trash(Game& owner, Point at) : Object(owner, at, s_hud_button_frame) { scale = frame_size * sf; }

  void update() override {
    if (!press_.released_inside()) return;
    game.first<o_kitchen_trashcan>()->empty(pos);
    destroy();
  }

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    canvas.draw(s_gui_bin, pos, {.scale = scale.x / frame_size});
  }

 private:
  static constexpr double frame_size = 0.46;

  Press press_{*this, {.gate = TapGate::room | TapGate::edge_buttons, .reach = 3 * factor, .shrinks = true}};
};

}  // namespace

o_kitchen_trashcan::o_kitchen_trashcan(Game& owner, Point at)
    : TapProp(owner, at, s_kitchen_trashcan, owner.record._tutorial_trashcan,
              {.gives_way_to = TapGate::child | TapGate::edge_buttons}),
      stars_(owner, bursting_stars(s_kitchen_trash_star)),
      leaning_to_(game.random.coin() ? 1 : -1) {
  if (!full()) return;
  frame = 1;
  game.create<o_button_trash>(pos - Point{0, height() / 2 + 52.5 * factor}).depth = depth - 1;
}

void o_kitchen_trashcan::update() {
  TapProp::update();
  trash_glow_.update(game);
  rock();
}

void o_kitchen_trashcan::tapped() {
  rocking_.start(70);
  mark_used();
}

// Until the countdown is due the target is a lean of 1 or -1 degrees, and reaching it flips the
// side. After that the target is 0, and takes_taps() waits for exactly that angle. The rattle
// plays on turning towards -1, so once in two swings.
void o_kitchen_trashcan::rock() {
  const bool rocks = !rocking_.due(game);
  if (!approach(angle, rocks ? leaning_to_ : 0, 0.5 * sf) || !rocks) return;
  leaning_to_ = -leaning_to_;
  if (leaning_to_ < 0) sc_play_sound(game, sd_trash_rattle);
}

void o_kitchen_trashcan::empty(Point button) {
  frame = 0;
  record.trash_number = 0;
  stars_.emit(button, 36);
  sc_spawn_star(game, {button.x, 652 * sf}, character_pemma);
  sc_flurry(game, "Cleaned the Trash Can");
  sc_play_sound(game, sd_trash);
}

void o_kitchen_trashcan::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!full()) draw_glow(canvas);
  for (int index = 0; index < record.trash_number; ++index) {
    const Piece& piece = pieces.at(index);
    canvas.draw(piece.picture, pos + piece.offset * factor);
    // The additive copy on top makes the piece glow in time with the pulse.
    canvas.draw(piece.picture, pos + piece.offset * factor, {.alpha = trash_glow_.value, .blend = Blend::add});
  }
  stars_.draw(canvas);
}

}  // namespace pemma
