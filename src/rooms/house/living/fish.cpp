/*
 * Shows either a small fish bowl or a large tank, and makes a fish leap when it is tapped. The
 * current picture doubles as the record of which tank is standing, so everything that differs
 * between the two asks large(). On each update the choice is brought in line with the shop, then
 * the animation advances, and then taps are handled. A paused room gets only the first of these.
 */
#include "assets/rooms/house/living.h"
#include "characters/pemma/pemma.h"
#include "core/needs.h"
#include "core/pause.h"
#include "flow/sound.h"
#include "progression/padlock.h"
#include "props/tap_prop.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr Point bowl_spot{1267, 696};
constexpr Point tank_spot{1259, 706};

/// The goldfish bowl on the table, or the large tank in its place. A tap makes a fish leap.
class o_living_fish : public TapProp, public Padlocked {
 public:
  explicit o_living_fish(Game& owner)
      : TapProp(owner, owner.at_design(bowl_spot), s_living_fish, owner.record._tutorial_table_fish,
                {.gives_way_to = TapGate::child, .highlight = 0.4, .reach = 2}) {
    depth = house_layer::table;
    // The shop swaps the tanks while it holds the room paused.
    updates_while_paused = true;
    show_chosen_tank();
  }

  void update() override {
    show_chosen_tank();
    // Needed because this object is updated during a pause too, when the fish must hold still and
    // taps must not count.
    if (sc_is_paused(game)) return;
    swim();
    TapProp::update();
  }

  void draw(Canvas& canvas) override {
    draw_shadows(canvas);
    const bool unlocked = large() || is_unlocked(game, Item::small_fish_tank);
    const Picture locked = picture == s_living_fish ? s_living_fish_locked : s_living_fish_jump_locked;
    canvas.draw(unlocked ? picture : locked, pos, look());
    if (large() || pressed()) draw_glow(canvas);
    draw_padlock_of(*this, Item::small_fish_tank, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    // Answered whichever tank is showing, unlike the small tank's padlock, which goes through
    // padlock_if.
    if (item == Item::large_fish_tank) return Padlock{pos + Point{-28, 0} * sf, 0.85};
    return padlock_if(item == Item::small_fish_tank, {pos + Point{-34, 25} * sf, 0.85});
  }

 private:
  bool large() const { return picture == s_living_fish_upgrade; }

  void show_chosen_tank() {
    // Choosing the large tank is not enough: both tanks must be owned, or the bowl stays.
    const bool chosen = owns(game, Item::small_fish_tank) && owns(game, Item::large_fish_tank) &&
                        record._using_fish_tank_type == Record::large_tank;
    // Without this return the animation would restart on every update. A real swap also drops a
    // leap in progress, since its frames belong to the old picture.
    if (chosen == large()) return;
    pos = game.at_design(chosen ? tank_spot : bowl_spot);
    play(chosen ? s_living_fish_upgrade : s_living_fish);
    leaping_ = false;
  }

  void swim() {
    constexpr double splash_down_frame = 8;
    if (leaping_ && at_last_frame()) {
      leaping_ = false;
      play(large() ? picture : s_living_fish);
    }
    if (large() && !leaping_) {
      // The animation is stopped because the frame is set by hand from the pulse while the large
      // tank rests.
      animation_speed = 0;
      idling_.update(game);
      frame = rounded(idling_.value);
      return;
    }
    animation_speed = 1.0 / 3;
    if (!large()) return;
    // The flag is touched only once frame 8 is reached. At a third of a frame per step, frame 7.67
    // leaves it alone, 8 sets it and splashes, and 8.33 finds it already set.
    const bool splashes_down = frame >= splash_down_frame && !std::exchange(played_sound_, true);
    if (splashes_down || !game.audio.is_playing(sd_pool_splash)) splash();
  }

  void tapped() override {
    if (refuse_during_tutorial(game) || offer_unless_owned(game, Item::small_fish_tank)) return;
    // Once the large tank is unlocked but not yet bought, a tap on an owned bowl brings its offer
    // in place of a leap.
    if (is_unlocked(game, Item::large_fish_tank) && offer_unless_owned(game, Item::large_fish_tank)) return;
    // A tap during a leap finds the flag already set and is dropped, so leaps do not pile up.
    if (std::exchange(leaping_, true)) return;
    splash();
    if (large()) {
      delight_child();
    } else {
      play(s_living_fish_jump);
    }
  }

  void delight_child() {
    // Cleared for each leap, or only the first one would splash on landing.
    played_sound_ = false;
    mark_used();
    sc_set_refresh_stats(game, Item::large_fish_tank);
    sc_set_request_reward(game, request_fish_tank);
    auto* her = game.first<o_pemma>();
    // She may be missing, and she is cheered up only from idling, so that a nap or a walk to a
    // seat is not broken off.
    if (her && her->state == pemma_state_idle && !her->sleepy() && !her->goto_sofa && !her->goto_small_sofa)
      her->start(pemma_state_happy);
  }

  void splash() { game.audio.set_gain(sc_play_sound(game, sd_pool_splash), 0.7); }

  void draw_shadows(Canvas& canvas) const {
    if (!large()) return canvas.draw(s_living_table_vase_shadow, pos + Point{0, 39} * sf, {.scale = 0.8});
    for (const Point foot : {Point{-67, 54}, Point{71, 51}})
      canvas.draw(s_living_table_vase_shadow, pos + foot * sf, {.scale = {0.85, 0.7}});
  }

  bool leaping_ = false;
  bool played_sound_ = false;
  Pulse idling_{.rate = 0.125};  ///< the large tank at rest swings between its first two frames
};

}  // namespace

void create_fish_tank(Game& game) { game.create<o_living_fish>(); }

}  // namespace pemma
