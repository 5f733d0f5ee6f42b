/*
 * Creates the park's five booths, with their padlocks, moving parts and games. ParkBooth runs the
 * shared part: update() moves the booth and then its trimmings, and draw() layers booth, trimmings
 * and padlock or unlock effect. The derived booths fill in animate() and draw_trimmings(), and
 * their tapped() decides from the tutorial, her energy and her tiredness whether the game starts.
 * Progress is read from the record through references, so a padlock opens without the booth being
 * made again.
 */
#include "outdoors/park/booths.h"

#include <algorithm>
#include <array>

#include "assets/outdoors/park.h"
#include "core/badges.h"
#include "outdoors/booth.h"
#include "outdoors/park/scenery.h"
#include "progression/unlock_effect.h"
#include "tutorial/locked_prop.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// A booth of the park, which is padlocked until the tutorial has come far enough.
class ParkBooth : public Booth {
 public:
  struct Pitch {
    Point at;  ///< in the older design space
    Picture picture;
    Padlock padlock;  ///< from the booth, in design units
    TapGate gives_way_to = TapGate::none;
  };

  // Both flags are held by reference and must outlive the booth; the callers pass fields of the
  // record. The padlock's spot is worked out once from pos, so it would not follow a booth that
  // moved.
  ParkBooth(Game& owner, const Pitch& pitch, bool& used, const bool& open)
      : Booth(owner, owner.at_factor(pitch.at), pitch.picture, used, TapGate::child | pitch.gives_way_to),
        padlock_{pos + pitch.padlock.at * sf, pitch.padlock.scale},
        open_(open) {
    depth = park_layer::booths;
  }

  void update() override {
    Booth::update();
    animate();
  }

  void draw(Canvas& canvas) override {
    Booth::draw(canvas);
    draw_trimmings(canvas);
    if (open_) {
      sc_draw_unlock_effect(game, canvas, *this);
    } else {
      draw_padlock(canvas, padlock_.at, padlock_.scale);
    }
  }

  // The effect shows only while open_ is true, since draw() paints the padlock in its place
  // otherwise.
  void puff_padlock() { sc_create_unlock_effect(game, padlock_.at, padlock_.scale, *this); }

 protected:
  const Padlock& padlock() const { return padlock_; }
  virtual void animate() {}
  /// Over the booth and under its padlock.
  virtual void draw_trimmings(Canvas& canvas) const = 0;

 private:
  Padlock padlock_;
  const bool& open_;
};

/// The balloon seller's barrow, with three large balloons over it and three small ones tied to its handle.
class o_park_balloon : public ParkBooth {
 public:
  explicit o_park_balloon(Game& owner)
      : ParkBooth(owner, {{-142, 344}, s_park_balloon, {{621, 339}, 0.9}}, owner.record._tutorial_balloon,
                  owner.record._tutorial_gave_energy) {}

  // The ropes and the small balloons go first, so the barrow covers their lower ends. The large
  // ones follow as trimmings, over the barrow.
  void draw(Canvas& canvas) override {
    canvas.draw(s_park_ropes, at_factor(890, 872), {.angle = ropes_angle_.value});
    draw_bunch(canvas, small_);
    ParkBooth::draw(canvas);
  }

 private:
  struct Balloon {
    Picture picture;
    double x;
    Pulse y;
  };
  using Bunch = std::array<Balloon, 3>;

  // Heights grow downwards, so low is the top, and a falling value means a balloon going up. They
  // stay unscaled until at_factor() draws them, which is why the rate is divided by factor.
  static constexpr Pulse bobbing(double top, double bottom, double rate) {
    return {.low = top, .high = bottom, .rate = rate * sf / factor, .value = bottom, .rising = false};
  }

  void tapped() override {
    if (!refuse_during_tutorial(game)) start_game(Room::balloons, request_balloons_game);
  }

  void animate() override {
    ropes_angle_.update(game);
    for (Balloon& balloon : large_) bob(balloon.y);
    for (Balloon& balloon : small_) bob(balloon.y);
  }

  /// A balloon rises a little faster than it sinks, the more so the lower it is.
  void bob(Pulse& y) const {
    // For heights of 587 to 617, a balloon leaves the bottom at 617 / 587, about 1.05 times its
    // rate, and sinks back to it at about 0.95. Both meet at 1 at the top. The division needs
    // heights above zero.
    const double pace = y.rising ? y.low / y.value : y.value / y.low;
    if (approach(y.value, y.rising ? y.high : y.low, y.rate * pace)) y.rising = !y.rising;
  }

  void draw_trimmings(Canvas& canvas) const override { draw_bunch(canvas, large_); }

  void draw_bunch(Canvas& canvas, const Bunch& bunch) const {
    for (const Balloon& balloon : bunch) canvas.draw(balloon.picture, at_factor(balloon.x, balloon.y.value));
  }

  Bunch large_{{
      {s_park_balloon_3, 789, bobbing(573, 593, 0.08)},
      {s_park_balloon_2, 748, bobbing(566, 592, 0.2)},
      {s_park_balloon_1, 694, bobbing(587, 617, 0.32)},
  }};
  Bunch small_{{
      {s_park_balloon_small_1, 868, bobbing(818, 824, 0.1)},
      {s_park_balloon_small_2, 891, bobbing(804, 819, 0.08)},
      {s_park_balloon_small_3, 902, bobbing(815, 818, 0.06)},
  }};
  Pulse ropes_angle_{.high = 4 * sf, .rate = 0.025 * sf};
};

/// The ice-cream stall, whose game is the tutorial's first.
class o_park_icecream : public ParkBooth, public UnlockedByTutorial {
 public:
  explicit o_park_icecream(Game& owner)
      : ParkBooth(owner, {{309, 266}, s_park_icecream, {{484, 284}, 0.85}}, owner.record._tutorial_icecream,
                  owner.record._tutorial_request_icecream) {}

  std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const override {
    if (tutorial != tut_park1) return std::nullopt;
    return padlock();
  }

 private:
  void tapped() override {
    // The tutorial is no ground for refusal here, because this game is part of it.
    if (!refuse_while_resting()) start_game(Room::icecream, request_icecream_game);
  }

  void draw_trimmings(Canvas& canvas) const override { draw_energy_warning(game, canvas, pos + Point{495, 267} * sf); }
};

/// The basketball hoop in its cage.
class o_park_basketball : public ParkBooth {
 public:
  explicit o_park_basketball(Game& owner)
      : ParkBooth(owner, {{1419, 227}, s_park_basketball, {{59, 208}, 0.7}, TapGate::edge_buttons | TapGate::hud},
                  owner.record._tutorial_basketball, owner.record._tutorial_gave_energy) {}

 private:
  void tapped() override {
    // During the tutorial the lack of energy is answered first, and the return keeps a second
    // refusal from following.
    if (!game.tutorial_finished() && refuse_without_energy(game)) return;
    if (!refuse_during_tutorial(game) && !refuse_while_resting()) start_game(Room::basketball, request_basketball);
  }

  void draw_trimmings(Canvas& canvas) const override { draw_energy_warning(game, canvas, pos + Point{56, 84} * sf); }
};

/// The card booth, whose three lights take turns. Its game is the tutorial's second.
class o_park_cards : public ParkBooth {
 public:
  explicit o_park_cards(Game& owner)
      : ParkBooth(owner, {{1625, 372}, s_park_cards, {{94, 215}, 0.8}, TapGate::edge_buttons},
                  owner.record._tutorial_cards, owner.record._tutorial_sink_sleep) {}

 private:
  static constexpr std::array<Point, 3> lights{{{1716, 769}, {1755, 791}, {1797, 817}}};

  void tapped() override {
    // In the tutorial the game is open from the request for the park until the second one for the
    // bedroom. After that a tap brings the dialog about rest, and before it nothing.
    if (game.tutorial_finished() || (record._tutorial_request_park && !record._tutorial_request_bedroom2)) {
      start_game(Room::cards, request_cards);
    } else if (record._tutorial_request_bedroom2) {
      sc_create_gui_dialog_external(game, dlg_must_rest);
    }
  }

  void animate() override {
    // A light takes about 20 steps to come on. Then the index moves on and alpha drops to 0, which
    // leaves the finished light as the previous one at 1 - 0, so its brightness does not jump.
    if (!approach(button_alpha_, 1, 0.05)) return;
    button_alpha_ = 0;
    button_index_ = (button_index_ + 1) % lights.size();
  }

  void draw_trimmings(Canvas& canvas) const override {
    const auto draw_light = [&](std::size_t light, double strength) {
      canvas.draw(s_park_buttons, game.at_factor(lights.at(light)), {.frame = light, .alpha = strength});
    };
    draw_light(button_index_, button_alpha_);
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: for light
    // 0 it gives (0 + 3 - 1) % 3 = 2.
    draw_light((button_index_ + lights.size() - 1) % lights.size(), 1 - button_alpha_);
  }

  std::size_t button_index_ = 0;
  double button_alpha_ = 0;
};

/// The toy crane, whose sign spells itself out and goes dark again from the end.
class o_park_toys : public ParkBooth {
 public:
  explicit o_park_toys(Game& owner)
      : ParkBooth(owner, {{1880, 441}, s_park_toys, {{100, 251}, 1}, TapGate::edge_buttons},
                  owner.record._tutorial_crane, owner.record._tutorial_gave_energy) {}

 private:
  struct Letter {
    Picture picture;
    Point at;
  };
  static constexpr std::array<Letter, 4> letters{{
      {s_park_toys_t, {1998, 604}},
      {s_park_toys_o, {2038, 641}},
      {s_park_toys_y, {2079, 639}},
      {s_park_toys_s, {2122, 685}},
  }};
  static constexpr double frames_held = 60;

  void tapped() override {
    if (!refuse_during_tutorial(game)) start_game(Room::crane, request_crane);
  }

  void animate() override {
    // The pulse moves only when the hold is over, and reaching either end starts a new one. From
    // -1 to 4 at 0.05 takes about 100 steps, with 60 frames of rest at both ends.
    if (hold_.due(game) && letters_lit_.update(game)) hold_.start(frames_held);
  }

  void draw_trimmings(Canvas& canvas) const override {
    // Every letter takes up to 1 of the value: 2.5 gives T and O in full, Y at half and no S. As
    // the value falls, S goes out first.
    double light = letters_lit_.value;
    for (const Letter& letter : letters) {
      if (light > 0) canvas.draw(letter.picture, game.at_factor(letter.at), {.alpha = std::min(light, 1.0)});
      light -= 1;
    }
  }

  /// The sign stays dark for the length of a letter longer than it stays lit.
  Pulse letters_lit_{.low = -1, .high = letters.size(), .rate = 0.05, .value = 0};
  Countdown hold_{frames_held};
};

}  // namespace

void create_booths(Game& game) {
  game.create<o_park_balloon>();
  game.create<o_park_icecream>();
  game.create<o_park_basketball>();
  game.create<o_park_cards>();
  game.create<o_park_toys>();
}

void puff_cards_padlock(Game& game) {
  // Does nothing while there is no card booth, so create_booths() has to come first.
  for (auto& cards : game.each<o_park_cards>()) cards.puff_padlock();
}

}  // namespace pemma
