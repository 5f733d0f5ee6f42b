/*
 * Runs the level-up celebration from the granting of its rewards to the payment of its coins. The
 * panel owns the motion, and its buttons copy their place and scale from it on each update, hold a
 * reference to it and are drawn by it. Closing only sets a flag; the updates after that shrink the
 * panel, remove the buttons and then the panel itself. The coins are paid once, either as the
 * panel is destroyed or earlier through pay_open_level_up.
 */
#include "ui/levelup_panel.h"

#include <algorithm>
#include <utility>

#include "assets/fonts.h"
#include "assets/progression.h"
#include "core/controls/panel_motion.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "core/pause.h"
#include "core/save.h"
#include "core/text.h"
#include "core/veil.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "progression/level_rewards.h"
#include "services/analytics.h"
#include "services/links.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr ParticleKind confetti{.picture = s_levelup_confetti,
                                .scale = sf,
                                .size = {0.2, 0.9},
                                .speed = {3 * sf, 5 * sf, 0.001 * sf},
                                .direction = {272, 290, 0, 24 * sf},
                                .orientation = {0, 360, 4 * sf},
                                .life = {500, 500},
                                .random_frame = true};

/// The celebration of a new level. It shows what was won, and pays the bonus coins as it ends.
class o_levelup_panel : public Object, public Blocker {
 public:
  explicit o_levelup_panel(Game& owner);

  void update() override;
  // Covers an ordinary close as well as other ways for the panel to end; pay() itself sees to it
  // that the coins are not paid twice.
  void destroyed() override { pay(); }
  void draw_panel(Canvas& canvas) const;

  // Turns an offset in design units from the panel's centre into a place in the room. The panel's
  // scale is part of it, so the contents spread out from the centre as it opens and draw together
  // as it shrinks.
  Point at(Point offset) const { return pos + offset * (sf * scale.x); }
  // Shared by the buttons and the back key, so that neither acts while the panel is still moving,
  // is closing, or lies under a dialog or the curtain.
  bool takes_input() const {
    return motion_.settled() && !exit_dialog_ && !blocked(game, TapGate::any_dialog | TapGate::curtain);
  }
  double flash_alpha() const { return flash_.value; }

  // Only marks the panel as closing, so a second call changes nothing. The shrinking and the
  // removal are left to update().
  void close() { exit_dialog_ = true; }
  void pay();

 private:
  void shower_confetti();
  void flash_buttons();
  void write(Canvas& canvas, std::string_view text, Point where, double size, Colour colour) const;
  void draw_bonus_line(Canvas& canvas) const;
  void sc_levelup_draw_rewards(Canvas& canvas) const;

  LevelRewards rewards_;
  bool paid_ = false;
  PanelMotion motion_;
  bool exit_dialog_ = false;
  Particles confetti_{game, confetti};
  double particle_steps_ = 0;
  Countdown flash_cooldown_{45};
  Pulse flash_{.high = 0.5, .rate = 0.05};
  int flash_turns_ = 0;
};

/// A button that rides on the level-up panel.
class LevelUpButton : public Object {
 public:
  LevelUpButton(Game& owner, o_levelup_panel& parent, Point offset, Picture shown)
      : Object(owner, parent.pos, shown), panel(parent), relative_(offset) {
    updates_while_paused = true;
    // The panel draws its buttons through draw_face(), between its own picture and the confetti,
    // so they stay out of the ordinary drawing.
    visible = false;
    scale = 0;
  }

  void update() override {
    const bool live = panel.takes_input();
    if (!live) press_.cancel();
    pos = panel.at(relative_);
    // While the button is held, its scale belongs to the press, which shrinks it; copying the
    // panel's scale then would undo that.
    if (!press_.down()) scale = panel.scale;
    if (press_.released_inside(live)) tapped();
  }

  virtual void draw_face(Canvas& canvas) const { draw_self(canvas); }

 protected:
  virtual void tapped() = 0;

  o_levelup_panel& panel;

 private:
  Point relative_;
  // No gate is set here because update() already passes in the panel's own answer on whether taps
  // count.
  Press press_{*this, {.gate = TapGate::none, .on_screen = true, .shrinks = true}};
};

/// The close button.
class o_levelup_exit : public LevelUpButton {
 public:
  o_levelup_exit(Game& owner, o_levelup_panel& parent) : LevelUpButton(owner, parent, {530, -270}, s_levelup_exit) {}

 private:
  void tapped() override { panel.close(); }
};

/// The rate button or the share button.
class o_levelup_social : public LevelUpButton {
 public:
  enum Action { rate, share };

  o_levelup_social(Game& owner, o_levelup_panel& parent, Action action)
      : LevelUpButton(owner, parent, {action == rate ? -377.0 : 377.0, -137}, s_levelup_button), action_(action) {}

  void draw_face(Canvas& canvas) const override {
    const auto draw_layer = [&](const Look& how) {
      canvas.draw(picture, pos, how);
      canvas.draw(action_ == rate ? s_levelup_rate_icon : s_levelup_share_icon, pos, how);
    };
    draw_layer(look());
    // Lays the button and its icon a second time in additive blending, which brightens both. The
    // strength comes from the panel, so the two social buttons flash together.
    if (panel.flash_alpha() > 0) draw_layer({.scale = scale, .alpha = panel.flash_alpha(), .blend = Blend::add});
  }

 private:
  void tapped() override {
    if (action_ == rate) {
      open_link(game, Link::store);
      sc_flurry(game, "Pressed 'Rate' at Levelup Panel");
    } else {
      sc_flurry(game, "Pressed 'Share' at Levelup Panel");
      sc_create_gui_dialog_external(game, dlg_share_image);
    }
  }

  Action action_;
};

// Creating the panel is what grants the level's rewards, through the initialiser of `rewards_`;
// the coins alone wait for pay(). The buttons can be created here because the base class has
// already set `pos`, which they read in their constructor. The scale starts at 0 and follows the
// motion from the first update on.
o_levelup_panel::o_levelup_panel(Game& owner)
    : Object(owner, owner.room_size / 2, s_levelup_panel),
      Blocker(TapGate::level_up),
      rewards_(grant_level_rewards(owner)) {
  updates_while_paused = true;
  visible = false;
  scale = 0;
  if (!record._demo2in1)
    for (const auto action : {o_levelup_social::rate, o_levelup_social::share})
      game.create<o_levelup_social>(*this, action);
  game.create<o_levelup_exit>(*this);
  sc_stop_all_sounds(game);
  sc_play_sound(game, sd_level_up);
}

void o_levelup_panel::update() {
  shower_confetti();
  flash_buttons();
  if (game.input.back_key && takes_input()) {
    sc_play_sound(game, sd_click);
    close();
  }

  if (!exit_dialog_) {
    motion_.open(game);
  } else if (motion_.shrink(game)) {
    // The buttons go first, since they hold a reference to the panel and read it in their update.
    game.destroy_all<LevelUpButton>();
    destroy();
    // A share that failed has left a dialog, which resumes the game itself.
    if (!blocked(game, TapGate::dialog)) sc_unpause(game);
  } else {
    confetti_.kind.alpha.fill(motion_.scale());
  }
  // Set after the motion has moved on, so that the panel, its texts and its buttons share one
  // scale.
  scale = motion_.scale();
}

void o_levelup_panel::pay() {
  // The flag is raised before anything is earned, so whichever caller comes second leaves here
  // without paying.
  if (std::exchange(paid_, true)) return;
  earn(game, rewards_.stars_reward);
  save_now(game, record._stars);
}

// Drops confetti from just above the top edge in overlapping strips. With `sf` at 1 and a room
// 1920 wide, the first runs from -400 to 960 and the second from -200 to 1920, so both feed the
// stretch from -200 to 960. High quality adds a third.
void o_levelup_panel::shower_confetti() {
  if (!every(game, particle_steps_, 6)) return;
  const auto drop_between = [&](double left, double right) { confetti_.emit_within({left, -20, right, -20}); };
  drop_between(-400 * sf, game.room_size.x / 2);
  drop_between(-200 * sf, game.room_size.x);
  if (record._quality == quality_high) drop_between(at_design(200, 0).x, game.room_size.x);
}

void o_levelup_panel::flash_buttons() {
  if (!flash_cooldown_.due(game)) return;
  // A pulse counts as ended when it has turned and is rising again, which means it has just come
  // down. Two such ends make a pair of flashes, and then the cooldown starts over with 120. The
  // count goes up only when `pulse_ended` holds, because the condition stops short otherwise.
  const bool pulse_ended = flash_.update(game) && flash_.rising;
  if (pulse_ended && ++flash_turns_ % 2 == 0) flash_cooldown_.start(120);
}

void o_levelup_panel::draw_panel(Canvas& canvas) const {
  // The veil darkens along with the opening. The cap keeps a scale above 1 from taking it past
  // 0.8.
  draw_veil(game, canvas, 0.8 * std::min(scale.x, 1.0));
  draw_self(canvas);
  write(canvas, "LEVEL UP", at({0, -241}), 1, {214, 60, 60});
  draw_bonus_line(canvas);
  write(canvas, "Level Rewards", at({0, -24}), 0.7, butter);
  sc_levelup_draw_rewards(canvas);
  for (const auto& button : game.each<LevelUpButton>()) button.draw_face(canvas);
  confetti_.draw(canvas);
  if (game.input.suspended) canvas.fill(game.room_box(), {colour::black});
}

void o_levelup_panel::write(Canvas& canvas, std::string_view text, Point where, double size, Colour colour) const {
  sc_draw_text_with_shadow_color(canvas, text, where,
                                 {.font = f_panel_title, .scale = scale * (size * sf), .colour = colour},
                                 colour == butter ? deep_plum : colour::white, 3 * sf * scale.x);
}

// Writes the whole line in blue, then the amount again in green over its end, right-aligned to the
// same point. The measuring style must therefore keep the font and size that write() uses, or the
// two amounts would not coincide.
void o_levelup_panel::draw_bonus_line(Canvas& canvas) const {
  constexpr double size = 0.8;
  const std::string coins = std::to_string(rewards_.stars_reward);
  const std::string line = "Bonus Coins: +" + coins;
  const TextStyle green{
      .font = f_panel_title, .scale = scale * (size * sf), .colour = {30, 160, 80}, .align = Align::right};
  const double coin_size = 0.7 * scale.x;
  const double half_coin = game.library.box(s_levelup_coin_icon).width() * coin_size / 2;
  const Point centre = at({0, -117}) - Point{half_coin, 0};
  const Point end = centre + Point{canvas.measure(line, green).x / 2, 0};

  write(canvas, line, centre, size, {1, 130, 201});
  canvas.text("+" + coins, end, green);
  canvas.draw(s_levelup_coin_icon, end + Point{10 * sf * scale.x + half_coin, 0}, {.scale = coin_size});
}

// Sets the rewards out in rows of five, in the order unlocked items, potion, coins.
void o_levelup_panel::sc_levelup_draw_rewards(Canvas& canvas) const {
  constexpr double frame_size = 0.85;
  constexpr double item_size = 0.68 * sf;
  constexpr int frames_per_row = 5;
  int place = 0;
  const auto draw_framed = [&](Picture reward, double size) {
    // The row must be worked out before `place++` in the next statement. Place 4 is the last of
    // row 0, at x = 360; place 5 opens row 1 at (-380, 270). Both are then multiplied by 0.85,
    // which gives (-323, 229.5) for place 5.
    const int row = place / frames_per_row;
    const Point centre = at(Point{-380.0 + 185 * (place++ % frames_per_row), 92.0 + 178 * row} * frame_size);
    canvas.draw(s_levelup_frame, centre, {.scale = scale * frame_size});
    canvas.draw(reward, centre, {.scale = scale * (frame_size * size)});
  };
  for (const Item item : rewards_.unlocked) draw_framed(info(item).picture, item_size);
  if (rewards_.got_potion) draw_framed(info(Item::happiness_potion).picture, item_size);
  // The coins take the last frame, and their picture depends only on whether items were unlocked;
  // a potion makes no difference to it.
  draw_framed(rewards_.unlocked.empty() ? s_levelup_coins : s_levelup_bonus_coins, 1);
}

}  // namespace

void show_level_up_panel(Game& game) { game.create<o_levelup_panel>(); }

void sc_draw_levelup_panel(Game& game, Canvas& canvas) {
  if (const auto* panel = game.first<o_levelup_panel>()) panel->draw_panel(canvas);
}

void put_away_level_up_panel(Game& game) {
  if (auto* panel = game.first<o_levelup_panel>()) panel->close();
}

// Leaves the panel open. When it is destroyed later, pay() finds the coins already paid.
void pay_open_level_up(Game& game) {
  if (auto* panel = game.first<o_levelup_panel>()) panel->pay();
}

}  // namespace pemma
