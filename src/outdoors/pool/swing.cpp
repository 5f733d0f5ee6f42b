/*
 * Draws the garden swing and opens its game. The swing itself only paints; an unseen booth laid
 * over it takes the taps and supplies the glow, which the swing fetches as added light. Place and
 * size come from one layout choice, and part() scales offsets by that size, so that frame, seats,
 * shadow and padlock keep together.
 */
#include "outdoors/pool/swing.h"

#include <array>

#include "assets/outdoors/pool.h"
#include "core/badges.h"
#include "economy/stock.h"
#include "outdoors/pool/layers.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

struct SwingPart {
  Picture picture;
  Picture locked;
  Point offset;
  double rocks = 0;  ///< which way a seat goes
};

// Painted in this order, later parts over earlier ones. The opposite signs make the two seats rock
// against each other.
constexpr std::array<SwingPart, 5> parts{{
    {s_park_swing3, s_park_swing3_locked, {116, -56}},
    {s_park_swing5, s_park_swing5_locked, {148, -8}, 1},
    {s_park_swing4, s_park_swing4_locked, {96, 22}, -1},
    {s_park_swing2, s_park_swing2_locked, {122, -26}},
    {s_park_swing1, s_park_swing1_locked, {0, 0}},
}};

/// Where the swing stands, and how large it is.
struct Pitch {
  Point at;
  double size;
};

/// The 4:3 layout leaves only the corner between the pool and the notepad.
Pitch pitch_in(const Game& game) { return game.narrow() ? Pitch{{1438, 806}, 0.76} : Pitch{{1431, 648}, 1}; }

/// The unseen area that takes the taps for all the swing's parts.
class o_park_swing_object : public Booth {
 public:
  o_park_swing_object(Game& owner, Point at, double size)
      : Booth(owner, at, s_park_swing_object, owner.record._tutorial_swing, TapGate::edge_buttons) {
    visible = false;
    // Taller than it is wide in scale: the narrow layout gives 0.76 across and 1.3 * 0.76 = 0.988
    // down.
    scale = {size, 1.3 * size};
  }

 private:
  void tapped() override {
    // Either test can end the tap. The offer comes first, so only an owned game goes on to the
    // resting check.
    if (!offer_unless_owned(game, Item::swing_minigame) && !refuse_while_resting())
      start_game(Room::swing, request_swing);
  }
};

}  // namespace

o_park_swing::o_park_swing(Game& owner) : Object(owner, owner.at_design(pitch_in(owner).at), s_park_swing1) {
  // Has to come before the next line, where part() and the size of the tap area both use the
  // scale.
  scale = pitch_in(game).size;
  tap_area_ = game.create<o_park_swing_object>(part({166, 232}), scale.x);
  depth = pool_layer::swing;
}

void o_park_swing::draw(Canvas& canvas) {
  canvas.draw(s_park_swing_shadow, part({-111, 232}), look());
  draw_frame_and_seats(canvas, look());
  if (const double light = tap_area_->added_light(); light > 0)
    draw_frame_and_seats(canvas, {.scale = scale, .alpha = light, .blend = Blend::add});

  // The padlock goes by owns(), while the pictures of the parts go by is_unlocked().
  if (owns(game, Item::swing_minigame)) {
    sc_draw_unlock_effect(game, canvas, *this);
  } else {
    draw_padlock(canvas, padlock_spot(), scale.x);
  }
  draw_energy_warning(game, canvas, part({103, 91}));
  // The bushes come last, so that they stand in front of the swing.
  canvas.draw(s_pool_bush_tall, at_design(1881, 899));
  canvas.draw(s_pool_bush_large, at_design(1832, 1011));
}

void o_park_swing::draw_frame_and_seats(Canvas& canvas, Look as) const {
  const bool unlocked = is_unlocked(game, Item::swing_minigame);
  for (const SwingPart& piece : parts) {
    // With rocking at 5 * sf, one seat gets that angle and the other its negative, while parts
    // with 0 stay still.
    as.angle = piece.rocks * rocking_.value;
    canvas.draw(unlocked ? piece.picture : piece.locked, part(piece.offset), as);
  }
}

std::optional<Padlock> o_park_swing::padlock_for(Item item) const {
  if (item != Item::swing_minigame) return std::nullopt;
  return Padlock{padlock_spot(), scale.x};
}

}  // namespace pemma
