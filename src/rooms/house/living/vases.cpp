/*
 * Runs the two vases of the living room, which share one behaviour and differ in a Design table
 * each. A press that is not refused starts a spell of rocking, claims the vase's request reward,
 * refreshes the need tied to its item and marks the glow as used. While shaking_ is set, the tilt
 * drives both the picture's angle and the shadow, and the glow is neither updated nor drawn. The
 * fireplace vase adds ownership: its refuses stops the press before the shared code reacts.
 */
#include "assets/rooms/house/living.h"
#include "assets/sounds.h"
#include "characters/requests.h"
#include "core/controls/glow.h"
#include "core/controls/touch.h"
#include "core/needs.h"
#include "flow/sound.h"
#include "progression/padlock.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// A vase of flowers that rocks for a moment when it is tapped.
class Vase : public Object {
 public:
  struct Design {
    Item item;
    Request request;
    Point spot;
    Picture picture;
    double tilt_limit, tilt_speed;
    Picture shadow;
    Point shadow_offset;
    double shadow_sway;  ///< for each degree of tilt
  };

  // The design is kept by reference, so it has to outlive the vase; tulips and daisies do, being
  // constants at namespace scope. The tilt starts upright, and a coin decides which way it swings
  // first.
  Vase(Game& owner, bool& used, const Design& design)
      : Object(owner, owner.at_design(design.spot), design.picture),
        design_(design),
        glow_(*this, used),
        tilt_{.low = -design.tilt_limit,
              .high = design.tilt_limit,
              .rate = design.tilt_speed,
              .value = 0,
              .rising = game.random.coin()} {}

  void update() override {
    if (!shaking_) glow_.update();
    // The press is tested before refuses, because asking refuses can bring up an offer.
    if (is_touched(*this, TapGate::room | TapGate::child) && !refuses()) shake();
    if (shaking_) rock();
  }

  void draw(Canvas& canvas) override {
    // The shadow slides against the tilt. For the daisies, 3 degrees at a sway of 0.5 moves it 1.5
    // to the left.
    canvas.draw(design_.shadow, pos + design_.shadow_offset * sf - Point{angle * design_.shadow_sway, 0});
    draw_self(canvas);
    if (!shaking_) glow_.draw(canvas);
  }

 private:
  virtual bool refuses() { return false; }

  void shake() {
    constexpr double frames_of_rocking = 70;
    // A press during the rocking does not restart the 70 frames, but the calls below still run for
    // it.
    if (!std::exchange(shaking_, true)) rocking_.start(frames_of_rocking);
    sc_set_request_reward(game, design_.request);
    sc_set_refresh_stats(game, design_.item);
    glow_.mark_used();
  }

  void rock() {
    if (rocking_.due(game)) {
      // Once time is up the tilt eases back to 0, and shaking_ stays set until it gets there, so
      // the vase does not snap upright.
      shaking_ = !approach(tilt_.value, 0, tilt_.rate);
    } else if (tilt_.update(game) && !tilt_.rising) {
      sc_play_sound(game, sd_gui_woosh3);
    }
    angle = tilt_.value;
  }

  const Design& design_;
  Glow glow_;
  Pulse tilt_;
  Countdown rocking_;
  bool shaking_ = false;
};

constexpr Vase::Design tulips{
    .item = Item::flower_vase,
    .request = request_table_vase,
    .spot = {1069, 742},
    .picture = s_living_table_vase,
    .tilt_limit = 4 * sf,
    .tilt_speed = 2 * sf,
    .shadow = s_living_table_vase_shadow,
    .shadow_offset = {-3, -9},
    .shadow_sway = 1,
};

constexpr Vase::Design daisies{
    .item = Item::fireplace_vase,
    .request = request_fireplace,
    .spot = {894, 390},
    .picture = s_living_fireplace_vase,
    .tilt_limit = 3,
    .tilt_speed = sf,
    .shadow = s_living_fireplace_vase_shadow,
    .shadow_offset = {0, -4},
    .shadow_sway = 0.5,
};

/// The vase on the table, which is there from the start.
class o_living_table_vase : public Vase {
 public:
  explicit o_living_table_vase(Game& owner) : Vase(owner, owner.record._tutorial_table_vase, tulips) {
    depth = house_layer::table;
  }
};

/// The vase on the mantelpiece, which has to be bought.
class o_living_fireplace_vase : public Vase, public Padlocked {
 public:
  explicit o_living_fireplace_vase(Game& owner) : Vase(owner, owner.record._tutorial_fireplace_vase, daisies) {}

  void draw(Canvas& canvas) override {
    // Chosen again at each draw, so the picture follows the lock without anyone having to tell the
    // vase.
    picture = is_unlocked(game, daisies.item) ? daisies.picture : s_living_fireplace_vase_locked;
    Vase::draw(canvas);
    draw_padlock_of(*this, daisies.item, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == daisies.item, {pos - Point{0, height() / 2}, 0.45});
  }

 private:
  // The tutorial is asked first; when it refuses, the offer is not reached. Either one returning
  // true means no rocking and no reward.
  bool refuses() override { return refuse_during_tutorial(game) || offer_unless_owned(game, daisies.item); }
};

}  // namespace

void create_vases(Game& game) {
  game.create<o_living_table_vase>();
  game.create<o_living_fireplace_vase>();
}

}  // namespace pemma
