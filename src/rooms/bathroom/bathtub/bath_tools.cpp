#include "rooms/bathroom/bathtub/bath_tools.h"

#include "assets/rooms/bathroom/bathtub.h"
#include "characters/hands.h"
#include "core/needs.h"
#include "core/quality.h"
#include "economy/stock.h"
#include "rooms/bathroom/bathtub/bathtub_pemma.h"
#include "rooms/bathroom/tools/hand_shower.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr TapGate bath_gate = washing_gate | TapGate::narrator;
/// A frame's rubbing, as a share of all that a job takes.
constexpr double rub = 0.01;

/// A tool that does one step of the bath, and goes back by itself when that is done.
class BathTool : public Tool {
 public:
  std::optional<Activity> progress() const override {
    if (!held()) return {};
    return Activity{.label = label_, .current = share_done(), .alpha = alpha};
  }

 protected:
  BathTool(o_bathtub_pemma& her, Point at, BathStep step, std::string_view label, const ToolKind& kind)
      : Tool(her.game, at, kind), child(her), step_(step), label_(label) {}

  /// One frame in the hand.
  virtual void apply() = 0;
  virtual double share_done() const = 0;
  /// Its step is done.
  virtual void put_away() { put_back(); }

  bool is_due() const override { return child.step() == step_; }

  void reached_for() override {
    if (!is_due()) return;
    pick_up();
    hold_back_gui_hand(game);
  }

  o_bathtub_pemma& child;

 private:
  void carry() override {
    child.eyes.mind_tool(is_near(child.eye_area, 2));
    apply();
    if (share_done() < 1) return;
    put_away();
    child.finish_step();
  }

  void leaves_hand() override { child.eyes.relax(); }

  BathStep step_;
  std::string_view label_;
};

/// The bottle that is poured over her hair. One is used up when the lather is complete.
class o_bathtub_shampoo : public BathTool {
 public:
  o_bathtub_shampoo(Game& /*owner*/, Point at, o_bathtub_pemma& her)
      : BathTool(her, at, bath_step_shampoo, "Shampoo",
                 {.picture = s_bathtub_shampoo,
                  .cap = {s_bathtub_shampoo_top, {0, -42 * factor / sf}},
                  .stock = {{Item::shampoo, {2193, 560}}},
                  .gate = bath_gate | TapGate::hud,
                  .working_sound = sd_bubbles}) {
    game.audio.set_gain(sd_bubbles, 0.9);
  }

  void late_update() override {
    if (!invites()) return;
    const bool across = approach(hint_x_, 943, 6);
    if (approach(hint_alpha_, across ? 0 : 0.5, 0.05) && across) hint_x_ = hint_start;
  }

  void draw_gui(Canvas& canvas) override {
    if (invites() && !shown_carried())
      canvas.draw(picture, at_design(hint_x_, 360), {.angle = pouring, .alpha = hint_alpha_});
  }

 private:
  static constexpr double pouring = 135;
  static constexpr double hint_start = 575;
  static constexpr Box hair{598, 315, 987, 464};

  void reached_for() override {
    if (out_of(Item::shampoo)) return;
    if (child.step() > bath_step_shampoo) refuse_second_use(game);
    BathTool::reached_for();
  }

  void apply() override {
    approach(angle, pouring, 9);
    if (!work(rubbing() && game.at_design(hair).contains(pos))) return;
    child.bubbles.emit(pos);
    if (!approach(child.hair_foam_alpha, 1, rub)) return;
    sc_set_refresh_stats(game, Item::shampoo);
    take_item(game, Item::shampoo);
  }

  double share_done() const override { return child.hair_foam_alpha; }

  double hint_x_ = hint_start;
  double hint_alpha_ = 0;
};

/// The sponge, which lathers her head and her body.
class o_bathtub_sponge : public BathTool {
 public:
  o_bathtub_sponge(Game& /*owner*/, Point at, o_bathtub_pemma& her)
      : BathTool(her, at, bath_step_sponge, "Sponge",
                 {.picture = s_bathtub_sponge, .resting_angle = 25, .gate = bath_gate}) {}

  void late_update() override {
    if (invites()) hint_y_.update(game);
  }

  void draw_gui(Canvas& canvas) override {
    if (invites() && !shown_carried()) canvas.draw(picture, at_design(796, hint_y_.value), {.alpha = 0.5});
  }

 private:
  void apply() override {
    approach(angle, 0, 5 * sf);
    if (work(rubbing() && is_near(child.head_area, 2)) && lather(child.head_foam_alpha)) point_at_body();
    if (rubbing() && is_near(child, 2) && lather(child.body_foam_alpha)) sc_flurry(game, "Used Bathtub Sponge");
  }

  /// True in the one frame that completes this foam.
  bool lather(double& foam) {
    child.bubbles.emit(pos, thinned(game, 2));
    return foam < 1 && approach(foam, 1, rub);
  }

  double share_done() const override { return (child.head_foam_alpha + child.body_foam_alpha) / 2; }

  /// On her first bath, with her face lathered, the hand carries the sponge down to her body, which is still to do;
  /// it shows once she lets go.
  void point_at_body() {
    if (record._tutorial_bath_completed || child.body_foam_alpha >= 1) return;
    show_drag(game, at_design(1325, 308), at_design(790, 850), 0.9, pointing_up);
    hold_back_gui_hand(game);
  }

  Pulse hint_y_{.low = 490, .high = 860, .rate = 12, .value = 860, .rising = false};
};

/// The towel. It hangs behind her, so a press on her head does not reach it.
class o_bathtub_towel : public BathTool {
 public:
  o_bathtub_towel(Game& /*owner*/, Point at, o_bathtub_pemma& her)
      : BathTool(her, at, bath_step_towel, "Towel",
                 {.picture = s_bathtub_towel2,
                  .held_picture = s_bathtub_towel,
                  .gate = bath_gate,
                  .handling_sound = sd_bathtub_towel}) {
    depth = her.depth + 1;
  }

 private:
  bool sc_is_touching_bathtub_head() const { return child.head_area.is_near(game.input.pointer); }
  // Where a hand carries it to her, it takes a press over her head too.
  bool under_pointer() const override {
    return Tool::under_pointer() && (!sc_is_touching_bathtub_head() || !is_near(game.input.pointer));
  }

  void apply() override {
    if (work(rubbing() && is_near(child, 2))) approach(child.water_spot_alpha, 0, rub);
  }

  void put_away() override {
    put_back_silently();
    alpha = 1;
  }

  double share_done() const override { return 1 - child.water_spot_alpha; }
};

/// The hand shower that rinses all the foam off, and splashes the bathroom's floor.
class o_bathtub_shower : public HandShower {
 public:
  o_bathtub_shower(Game& /*owner*/, const ShowerButton& button, o_bathtub_pemma& her)
      : HandShower(button, her, her.eyes), child_(her) {}

  std::optional<Activity> progress() const override {
    if (skin_foam() <= 0) return {};
    return Activity{.label = "Shower", .current = 2 - skin_foam(), .max = 2, .alpha = alpha};
  }

 private:
  double skin_foam() const { return child_.head_foam_alpha + child_.body_foam_alpha; }
  bool over_eyes() const override { return is_near(child_.eye_area, 2); }

  void rinse() override {
    if (!spraying()) return;
    if (is_near(child_.head_area, 2) && rinse_head()) point_at_body();
    if (is_near(child_, 2)) approach(child_.body_foam_alpha, 0, 0.05);
    if (skin_foam() + child_.hair_foam_alpha > 0) return;
    let_go();
    child_.finish_step();
  }

  /// True in the one frame that rinses the last of the foam off her head.
  bool rinse_head() {
    const bool foamy = child_.hair_foam_alpha + child_.head_foam_alpha > 0;
    record.must_spawn_water = true;
    if (approach(child_.water_spot_alpha, 1, 0.1)) child_.head_area.scale = 0.9;
    approach(child_.hair_foam_alpha, 0, 0.02);
    approach(child_.head_foam_alpha, 0, 0.05);
    return foamy && child_.hair_foam_alpha + child_.head_foam_alpha == 0;
  }

  /// On her first bath, with her head rinsed, the hand carries the shower from its button down to her body, which
  /// is still foamy; it shows once she lets go.
  void point_at_body() {
    if (record._tutorial_bath_completed || child_.body_foam_alpha <= 0) return;
    show_drag(game, at_design(1575, 632), at_design(1050, 800), 0.95, pointing_right);
    hold_back_gui_hand(game);
  }

  o_bathtub_pemma& child_;
};

/// Its button, which only clicks until she has been sponged.
class o_gui_bathtub_shower : public ShowerButton {
 public:
  o_gui_bathtub_shower(Game& owner, Point at, o_bathtub_pemma& her)
      : ShowerButton(owner, at, {s_bathtub_shower, s_bathtub_shower_gui, {847, 745, 257, 301, 670, 858}}, bath_gate),
        child_(her) {}

 private:
  bool is_due() const override { return child_.step() == bath_step_shower; }

  void reached_for() override {
    if (child_.step() > bath_step_shower) refuse_second_use(game);
    if (!is_due()) return;
    game.create<o_bathtub_shower>(*this, child_);
    hold_back_gui_hand(game);
  }

  o_bathtub_pemma& child_;
};

}  // namespace

void create_bath_tools(o_bathtub_pemma& child) {
  Game& game = child.game;
  game.create<o_gui_bathtub_shower>(game.at_factor(game.narrow() ? 2235 : 2265, 897), child);
  game.create<o_bathtub_sponge>(game.at_factor(1886, 447), child);
  game.create<o_bathtub_shampoo>(game.at_factor(2095, 255), child);
  game.create<o_bathtub_towel>(game.at_factor(1543, 504), child);
}

}  // namespace pemma
