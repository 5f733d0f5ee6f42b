/*
 * Keeps a jar from which the player drags one candy at a time to the child. A press that gets past
 * the refusals in try_to_pick() starts the carrying; update() then follows the pointer and calls
 * drop() when the press is released, which ends in feed() or in the candy fading where it was let
 * go. Stock is taken in feed(), so a candy dropped beside her costs nothing. The room draws the
 * candy through draw_carried_candy(), apart from the jar, as one of its overlays.
 */
#include "assets/characters/pemma.h"
#include "assets/rooms/house/bedroom.h"
#include "assets/sounds.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/controls/glow.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/needs.h"
#include "flow/sound.h"
#include "progression/challenges.h"
#include "progression/padlock.h"
#include "rooms/house/bedroom/furniture.h"
#include "rooms/house/layers.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/rest.h"

namespace pemma {
namespace {

/// What the player is told when she is too busy for a candy; null when she is not.
const char* excuse_of(const o_pemma& her) {
  // A state that is not listed falls to the default and counts as busy, so a new state in which
  // she may take a candy has to join the first group.
  switch (her.state) {
    case pemma_state_idle:
    case pemma_state_happy:
    case pemma_state_yawn:
    case pemma_state_tutorial_request:
    case pemma_state_bad_breath:
    case pemma_state_hungry:
      return nullptr;
    case pemma_state_eat:
      return "Wait for Pemma to eat and#then you will be able to#give her this item!";
    case pemma_state_walk:
      return "Wait for Pemma to stop#walking and then you will#be able to give her this item!";
    case pemma_state_needs_toilet:
      return "You must first take Pemma#to the Toilet and then#you will be able to give#her this item!";
    default:
      return "Wait for Pemma to finish#what she is doing and#try again later!";
  }
}

/// The jar on the desk. The jar stays where it is, and one candy at a time is carried to the child.
class o_kitchen_candies : public Object, public Carriable, public Padlocked {
 public:
  explicit o_kitchen_candies(Game& owner) : Object(owner, owner.at_design(1544, 667), s_kitchen_candies) {
    scale = 0.8;
    depth = house_layer::before_child;
  }

  void update() override {
    if (!carried_ && is_unlocked(game, Item::candies)) glow_.update();
    // A successful pick carries on through the lines below in the same frame, so last_ already
    // holds the pointer when the candy is first drawn.
    if (!carried_ && is_reached_for()) try_to_pick();
    approach(item_alpha_, carried_ ? 1 : 0, 0.1);
    if (!carried_) return;
    // This has to come before drop(), which tests the same point against her touch box.
    last_ = game.input.pointer;
    if (!game.input.held) drop();
  }

  void draw(Canvas& canvas) override {
    canvas.draw(is_unlocked(game, Item::candies) ? picture : s_kitchen_candies_locked, pos, look());
    glow_.draw(canvas);
    if (record._initial_candies) {
      // At an sf of 1 the badge lies at pos + (-17.1, 35.1), since the offset is scaled by 0.9.
      draw_stock_badge(canvas, pos + Point{-19, 39} * (0.9 * sf), owned(game, Item::candies), 0.9);
      sc_draw_unlock_effect(game, canvas, *this);
    } else {
      draw_padlock_of(*this, Item::candies, canvas);
    }
  }

  void draw_candy(Canvas& canvas) const {
    if (item_alpha_ > 0) canvas.draw(picture, last_, {.frame = 1, .scale = 0.9, .alpha = item_alpha_});
  }

  bool carried() const override { return carried_; }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == Item::candies, {pos + Point{-19, 23} * (0.9 * sf), 0.65});
  }

 private:
  bool is_reached_for() const {
    return grab_begins(game) && is_near(game.input.pointer) && !room_is_dark(game) &&
           !blocked(game, TapGate::room | TapGate::edge_buttons);
  }

  void try_to_pick() {
    Usc_disable_click(game);
    auto* her = game.first<o_pemma>();
    // The first check that fails ends the attempt, so the player gets one answer at most. The test
    // for a missing child must stay ahead of the lines that read her state. While she drinks, or
    // has goto_small_sofa set, the press is dropped without a message.
    if (refuse_during_tutorial(game)) return;
    if (!her || her->asleep()) return ask_for_rest(game);
    if (offer_unless_owned(game, Item::candies) || refuse_while_resting(game, Rest::up)) return;
    if (her->state == pemma_state_drink || her->goto_small_sofa) return;
    if (const char* excuse = excuse_of(*her)) return tell_player(game, excuse);
    pick(*her);
  }

  void pick(o_pemma& her) {
    constexpr double frames_between_askings = 300;
    // Taking candies in quick succession does not restart her asking: a second pick with 120 left
    // on the count finds it above 0 and leaves her in the state she is in.
    if (her.request_candy_cooldown <= 0) {
      her.start(pemma_state_hungry);
      her.request_candy_cooldown = frames_between_askings;
    }
    carried_ = true;
    item_alpha_ = 0;
    glow_.mark_used();
    sc_flurry(game, "Used Candies");
    sc_play_sound(game, sd_gui_woosh);
  }

  void drop() {
    carried_ = false;
    o_pemma& her = *game.first<o_pemma>();
    // This is tested again on release because she may have grown sleepy, or begun to eat or drink,
    // since the pick.
    const bool can_eat = !her.sleepy() && !is_one_of(her.state, {pemma_state_eat, pemma_state_drink});
    if (can_eat && her.touch_box().contains(last_)) return feed(her);
    sc_play_sound(game, sd_gui_woosh);
    // She is made to stand only if she is still asking; another state that she has entered
    // meanwhile is left to run.
    if (her.state != pemma_state_hungry) return;
    her.stand();
    sc_stop_sound(game, sd_cute);
  }

  void feed(o_pemma& her) {
    her.start(pemma_state_eat);
    sc_set_refresh_stats(game, Item::candies);
    take_item(game, Item::candies);
    sc_set_request_reward(game, request_candies);
    count_food_eaten(game);
    dirty_teeth(game, 4);
  }

  Glow glow_{*this, record._tutorial_candies};
  bool carried_ = false;
  double item_alpha_ = 0;
  Point last_;  ///< where the candy is carried, or fades once it is let go
};

}  // namespace

void create_candy_jar(Game& game) { game.create<o_kitchen_candies>(); }

// The lamp asks this before it takes a tap, so that a press on the jar does not switch the light
// as well.
bool sc_is_touching_candies(const Game& game) {
  const auto* jar = game.first<o_kitchen_candies>();
  return jar && jar->is_near(game.input.pointer);
}

void draw_carried_candy(Game& game, Canvas& canvas) {
  if (const auto* jar = game.first<o_kitchen_candies>()) jar->draw_candy(canvas);
}

}  // namespace pemma
