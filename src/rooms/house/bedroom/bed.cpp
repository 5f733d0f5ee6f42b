/*
 * Lets the player put the child to sleep with a tap on the bed, and draws the bed with its
 * cushions, teddy and curtain. A tap that passes the checks in takes_taps() and tapped() reaches
 * send_to_bed(), which resets her tiredness level, records the room and raises must_sleep and
 * goto_bed on her. During the tutorial the same tap also clears the pointing hands and starts the
 * narrator's next line.
 */
#include "assets/rooms/house/bedroom.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/badges.h"
#include "core/save.h"
#include "flow/sound.h"
#include "progression/unlock_effect.h"
#include "props/tap_prop.h"
#include "rooms/house/bedroom/furniture.h"
#include "rooms/house/toys/play_toys.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/rest.h"

namespace pemma {
namespace {

constexpr double highlight = 0.3;

void sc_draw_bed_accesories(const Game& game, Canvas& canvas, const Look& look) {
  canvas.draw(s_bedroom_cushion1, game.at_factor(808, 609), look);
  canvas.draw(s_bedroom_cushion3, game.at_factor(898, 627), look);
  canvas.draw(s_bedroom_cushion2, game.at_factor(1474, 614), look);
  canvas.draw(s_bedroom_bed_teddy, game.at_factor(1440, 612), look);
  canvas.draw(s_bedroom_bed_curtain, game.at_factor(1282, 141), look);
}

/// Her bed: a tap puts her to sleep until she is rested.
class o_bedroom_bed : public TapProp, public ChildsBed {
 public:
  explicit o_bedroom_bed(Game& owner)
      : TapProp(owner, owner.at_factor(1134, 698), s_bedroom_bed, owner.record._tutorial_bed,
                {.highlight = highlight, .reach = 2}),
        ChildsBed(this) {
    if (record._tutorial_sleep_bed && !record._tutorial_part2_sleep)
      sc_set_gui_hand(game, at_design(775, 470), 0.6, pointing_down);
  }

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    sc_draw_bed_accesories(game, canvas, {});
    if (is_free()) {
      draw_glow(canvas);
      // The accessories are separate pictures, so a press lights them by drawing them again, added
      // at 0.3, the strength that the bed itself was given.
      if (pressed()) sc_draw_bed_accesories(game, canvas, {.alpha = highlight, .blend = Blend::add});
      if (const auto* hand = find_hand(game, hand_tap_to_rest); hand && !room_hands_wait(game)) hand->draw_self(canvas);
    }
    if (!record._tutorial_sleep_bed) draw_padlock(canvas, pos, 0.8);
    sc_draw_unlock_effect(game, canvas, *this);
  }

 private:
  bool is_free() const {
    const auto* her = game.first<o_pemma>();
    return her && !is_in_bed(*her);
  }

  // A sleepy child takes no taps, so she must not shield the bed that she is to be put into.
  bool takes_taps() const override {
    // is_free() has to come first: it proves that she exists, and the call to sleepy() relies on
    // that.
    return is_free() && !room_is_dark(game) && (game.first<o_pemma>()->sleepy() || !blocked(game, TapGate::child));
  }

  void tapped() override {
    if (!record._tutorial_sleep_bed || !is_free() || toy_is_out(game)) return;
    o_pemma& her = *game.first<o_pemma>();
    if (her.goto_small_sofa) return;

    if (!record._tutorial_bed) {
      sc_hide_gui_hand(game);
      remove_hands(game, hand_tap_to_rest);
      mark_used();
    }
    send_to_bed(her);
    // The narration belongs to the time when _can_play is still false. Marking
    // _tutorial_part2_sleep done keeps later taps from starting it again.
    if (record._can_play || record._tutorial_part2_sleep) return;
    sc_create_tutorial(game, tut_bed_sleep2, 1);
    mark_done(game, record._tutorial_part2_sleep);
    remove_hands(game, hand_tutorial_pointer);
  }

  void send_to_bed(o_pemma& her) {
    // Her sleep counts up from here: draw_sleep_bar() in the bedroom shows this level as its
    // progress and hides the bar once it reaches 1.
    record._mood[need_tiredness].level = 0;
    record._pemma_room = game.room_number();
    her.must_sleep = her.goto_bed = true;
    her.start(pemma_state_idle);
    sc_flurry(game, "Clicked on Bed to sleep");
    sc_stop_all_pemma_sounds(game);
    sc_play_sound(game, sd_bedtime);
  }
};

}  // namespace

Object& create_bed(Game& game) { return game.create<o_bedroom_bed>(); }

}  // namespace pemma
