/*
 * Keeps the buttons on the right edge: challenges, trophies and shop. EdgeButton holds the shared
 * behaviour of fading in, swelling in groups of three and following a press, while a derived class
 * supplies a Design and act(). The buttons persist across rooms and decide through shows_in
 * whether they appear. They are marked invisible, because draw_edge_buttons() draws them through
 * draw_in_top_bar(). The free functions at the end reach the notepad by looping over its objects,
 * so they do nothing when there is none.
 */
#include "ui/hud/edge_buttons.h"

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "progression/challenges.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

constexpr double fade_rate = 0.05;

constexpr bool is_hub(Room room) { return is_one_of(room, {Room::living, Room::park, Room::worldmap}); }

/// A button on the right edge that fades in with its rooms, and swells three times every few seconds.
class EdgeButton : public Object {
 public:
  /// Sizes are without `sf`.
  struct Design {
    Picture picture;
    Point spot;  ///< design units from the right edge and from the top
    double tilt = 0;
    double smallest;
    double after_release;
    double generosity;  ///< of the release, in widths of the picture
    bool (*shows_in)(Room);
    const char* event;

    // The pulse spans 0.1 and a press dips 0.05 below it: the notepad swings between 0.85 and 0.95
    // and is 0.8 under the finger.
    constexpr double largest() const { return smallest + 0.1; }
    constexpr double pressed() const { return smallest - 0.05; }
  };

  // The release margin is generosity less the pressed size, in widths: for the notepad at an sf of
  // 1 that is 1.1 - 0.8 = 0.3.
  EdgeButton(Game& owner, const Design& design)
      : Object(owner, {}, design.picture),
        design_(design),
        press_(*this, {.gate = (TapGate::room | TapGate::old_dialog) - TapGate::inventory,
                       .on_screen = true,
                       .slide_off_cancels = true,
                       .release_margin = width() * (design.generosity - design.pressed() * sf)}),
        size_{.low = design.smallest, .high = design.largest(), .rate = 0.01, .value = design.largest()} {
    persistent = true;
    visible = false;
    angle = design.tilt;
    take_place();
  }

  void update() override {
    if (!design_.shows_in(game.room())) {
      // Dropped at once, so that the button fades in anew when one of its rooms comes up again.
      alpha = 0;
    } else if (game.tutorial_finished() && !blocked(game, TapGate::narrator)) {
      // Until the tutorial is over, and while the narrator's gate is closed, the button keeps its
      // alpha and ignores presses.
      animate();
      follow_press();
    }
    // Comes last, to apply the size that animate() or follow_press() has just set, and follows the
    // room's current width.
    take_place();
  }

  bool shown() const { return alpha > 0 && design_.shows_in(game.room()); }

  virtual void draw_in_top_bar(Canvas& canvas) const { draw_self(canvas); }

 private:
  virtual void act() = 0;

  void take_place() {
    pos = {game.room_size.x - design_.spot.x * sf, design_.spot.y * sf};
    scale = size_.value * sf;
  }

  void animate() {
    constexpr int swells_in_a_row = 3;
    constexpr double frames_of_rest = 300;
    if (alpha < 1) {
      approach(alpha, 1, fade_rate);
      // Shrinks to its smallest during the fade, so that the pulse begins with a swell. At 0.01 a
      // step the 0.1 is gone in 10 steps, while a full fade takes 20.
      approach(size_.value, size_.low, size_.rate);
    } else if (!press_.down() && rest_.due(game)) {
      // A swell has ended when the pulse turns at its low end, which is where it is rising again.
      const bool swell_ended = size_.update(game) && size_.rising;
      // The count runs on, so the 3rd, 6th and 9th swell each start a rest of 300 frames.
      if (swell_ended && ++swells_ % swells_in_a_row == 0) rest_.start(frames_of_rest);
    }
  }

  void follow_press() {
    const Press::Event event = press_.update(alpha == 1);
    if (event == Press::Event::none) return;
    // A press that slides off also ends in the after_release size, not only a proper release.
    size_.value = event == Press::Event::began ? design_.pressed() : design_.after_release;
    size_.rising = true;
    // With the count at zero and the rest stopped, a full group of three swells follows any press.
    swells_ = 0;
    rest_.stop();
    if (event != Press::Event::released_inside) return;
    sc_flurry(game, design_.event);
    act();
  }

  // Held by value, because the derived constructors pass a temporary.
  const Design design_;
  Press press_;
  Pulse size_;
  Countdown rest_;
  int swells_ = 0;
};

/// Opens the challenges, and shows how many are still open.
class o_gui_notepad : public EdgeButton {
 public:
  explicit o_gui_notepad(Game& owner)
      : EdgeButton(owner, {.picture = s_gui_notepad,
                           .spot = {38, 756},
                           .smallest = 0.85,
                           .after_release = 0.95,
                           .generosity = 1.1,
                           .shows_in = is_idle_room,
                           .event = "Clicked on Notepad button"}) {
    // Starts unseen, so that a new notepad fades in.
    alpha = 0;
  }

  void update() override {
    // Once it is leaving, the shared update no longer runs: the notepad takes no more presses,
    // fades by 0.05 a step and then removes itself.
    if (!leaving) return EdgeButton::update();
    if (!approach(alpha, 0, fade_rate)) return;
    sc_play_sound(game, sd_put_down);
    destroy();
  }

  void draw_in_top_bar(Canvas& canvas) const override {
    draw_self(canvas);
    const Point badge = pos - Point{54, 40} * scale;
    canvas.draw(s_gui_notepad_badge, badge, {.scale = scale, .alpha = alpha});
    const int open = open_challenge_count(game);
    // Two digits are written smaller, to fit the same badge.
    canvas.text(std::to_string(open), badge,
                {.font = f_main, .scale = scale * (open >= 10 ? 0.75 : 0.85), .alpha = alpha});
    if (show_exclamation)
      canvas.draw(s_gui_notepad_news, pos - Point{104, 36} * scale, {.scale = scale, .alpha = alpha});
  }

  bool show_exclamation = false;
  bool leaving = false;

 private:
  void act() override { sc_create_gui_dialog_external(game, dlg_challenges); }
};

/// Opens the trophies.
class o_gui_trophy : public EdgeButton {
 public:
  explicit o_gui_trophy(Game& owner)
      : EdgeButton(owner, {.picture = s_gui_trophy,
                           .spot = {38, 581},
                           .smallest = 1,
                           .after_release = 1,
                           .generosity = 1.1,
                           .shows_in = is_hub,
                           .event = "Clicked on Trophy button"}) {}

 private:
  void act() override { sc_create_gui_dialog_external(game, dlg_trophies); }
};

/// Leads to the shop room.
class o_gui_cart : public EdgeButton {
 public:
  explicit o_gui_cart(Game& owner)
      : EdgeButton(owner, {.picture = s_gui_cart,
                           .spot = {17, 403},
                           .tilt = 12,
                           .smallest = 0.8,
                           .after_release = 0.9,
                           .generosity = 0.9,
                           .shows_in = is_hub,
                           .event = "Clicked on Shop button"}) {}

 private:
  void act() override {
    // Must be noted before the room changes, while game.room() still names the room she came from.
    record.room_before_shop = game.room();
    sc_goto_room(game, Room::shop);
  }
};

}  // namespace

void create_edge_buttons(Game& game) {
  // The buttons persist, so one that exists means the set was made earlier. A notepad that has
  // left is therefore not made again while another button remains.
  if (game.exists<EdgeButton>()) return;
  if (open_challenge_count(game) > 0) game.create<o_gui_notepad>();
  if (!game.record._demo2in1) game.create<o_gui_trophy>();
  game.create<o_gui_cart>();
}

void draw_edge_buttons(const Game& game, Canvas& canvas) {
  for (const auto& button : game.each<EdgeButton>())
    if (button.shown()) button.draw_in_top_bar(canvas);
}

// True over any edge button that is shown, whichever it is.
bool sc_is_touching_welcome_pack(const Game& game) {
  for (const auto& button : game.each<EdgeButton>())
    if (button.shown() && button.is_near(game.input.screen_pointer)) return true;
  return false;
}

void show_challenge_news(Game& game) {
  for (auto& notepad : game.each<o_gui_notepad>()) notepad.show_exclamation = true;
}

void clear_challenge_news(Game& game) {
  for (auto& notepad : game.each<o_gui_notepad>()) notepad.show_exclamation = false;
}

void fade_notepad(Game& game) {
  // Only raises the flag; the notepad's own update does the fading and destroys it.
  for (auto& notepad : game.each<o_gui_notepad>()) notepad.leaving = true;
}

}  // namespace pemma
