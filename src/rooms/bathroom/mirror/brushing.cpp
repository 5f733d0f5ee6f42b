/*
 * Runs the brushing as a relay through the child's teeth state. The tipped tube, held near the
 * brush, turns unbrushed into paste_on_brush and uses up one toothpaste; that state lets the brush
 * be picked up, and scrubbing away the last speck turns it into brushed. Both tools also wait for
 * the child to be idle. The specks must exist before the brush, which measures them when it is
 * made.
 */
#include "rooms/bathroom/mirror/brushing.h"

#include "assets/rooms/bathroom/mirror.h"
#include "characters/hands.h"
#include "core/badges.h"
#include "core/energy.h"
#include "core/needs.h"
#include "core/quality.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "rooms/bathroom/mirror/teeth.h"
#include "rooms/bathroom/tools/tool.h"
#include "services/analytics.h"

namespace pemma {
namespace {

using Teeth = o_mirror_pemma::Teeth;

constexpr ParticleKind flying_froth{
    .picture = s_mirror_paste_particle,
    .size = {.min = 0.5, .max = 0.6, .change = -0.01},
    .speed = {0.5 * sf, sf},
    .direction = {.min = -20 * sf, .max = 200 * sf, .wiggle = 15 * sf},
    .orientation = {.max = 360, .change = 4},
    .alpha = {0.7, 1, 0},
    .life = {20, 40},
};

double dirt_left(const Game& game) {
  double sum = 0;
  for (const auto& speck : game.each<o_mirror_dirt>()) sum += speck.dirt_left();
  return sum;
}

/// The toothbrush. With paste on it, it scrubs the speck that is nearest to its head.
class o_toothbrush : public Tool {
 public:
  o_toothbrush(Game& owner, Point at, o_mirror_pemma& her)
      : Tool(owner, at,
             {.picture = s_mirror_toothbrush3,
              .held_picture = s_mirror_toothbrush3_view2,
              .held_frame = 1,
              .resting_angle = -26}),
        child_(her) {
    depth -= 1;
  }

  void late_update() override {
    // The paste shows from the moment the tube changes the teeth state, and takes 20 updates to
    // fade in at 0.05 each.
    if (child_.teeth != Teeth::unbrushed) approach(paste_alpha_, 1, 0.05);
    speck_glow_.update(game);
    // All specks glow together while the brush is held, until it first touches one. After that
    // used_ keeps the hint off, even if the brush is laid down and taken up again.
    for (auto& speck : game.each<o_mirror_dirt>()) speck.glow = held() && !used_ ? speck_glow_.value : 0;
  }

  void draw(Canvas& canvas) override {
    Tool::draw(canvas);
    draw_paste(canvas, resting_alpha() * paste_alpha_, Blend::normal);
    draw_stock_badge(canvas, at_factor(440, 1330), owned(game, Item::toothpaste), 1.3);
  }

  void draw_gui(Canvas& canvas) override {
    if (held()) froth_.draw(canvas);
  }

  void draw_paste(Canvas& canvas, double strength, Blend blend) const {
    canvas.draw(s_mirror_paste, home() + Point{7, 6} * sf,
                {.scale = 0.5, .angle = -104, .alpha = strength, .blend = blend});
  }

  std::optional<Activity> progress() const override {
    if (!held()) return {};
    return Activity{
        .label = "Toothbrush", .current = total_dirt_ - dirt_left(game), .max = total_dirt_, .alpha = alpha};
  }

 private:
  bool is_due() const override { return child_.idle() && child_.teeth == Teeth::paste_on_brush; }

  bool under_pointer() const override {
    const double top = game.library.box(picture).top;
    return child_.idle() && (Box{-55 * sf, top, 5 * sf, top + 191 * sf} + pos).contains(game.input.pointer);
  }

  // A brush dropped halfway can be taken up again, since the state is still paste_on_brush. Once
  // finish() has moved it on, is_due() fails and used_ leads to the refusal. A tap before there is
  // paste does nothing.
  void reached_for() override {
    if (is_due()) {
      pick_up();
      angle = 0;
    } else if (used_) {
      refuse_second_use(game);
    }
  }

  void carry() override {
    // The brush turns over when it crosses the middle. From 75 to -104 is 179 degrees, which at
    // 20/3 per update takes 27 updates.
    approach(angle, in_right_half() ? 75 : -104, 20.0 / 3);
    // The head lies 141 to the left of the handle in the right half and to the right in the left
    // half. It follows the half at once, without waiting for the turn to end.
    const Point head = pos + Point{in_right_half() ? -141 * sf : 141 * sf, 0};
    auto* speck = game.nearest<o_mirror_dirt>(head);
    const bool touching = speck && is_near(*speck, 2);
    used_ = used_ || touching;
    // The lines below use speck without a null test, so they rely on work() returning false when
    // it is given false.
    if (!work(touching && rubbing())) return;
    froth_.emit(speck->pos, thinned(game, 2));
    speck->scrub();
    if (!game.exists<o_mirror_dirt>()) finish();
  }

  // Called when scrub() has removed the last speck. Changing the teeth state here also ends the
  // refund of the toothpaste on leaving.
  void finish() {
    child_.teeth = Teeth::brushed;
    record._dirt_position = {};
    record.dirt_number = 0;
    record.activity_exp = 0.03;
    record.brushed_teeth = true;
    sc_set_refresh_stats(game, Item::toothpaste);
    sc_flurry(game, "Used toothbrush");
    game.destroy_all<o_mirror_toothpaste>();
    put_back_silently();
  }

  o_mirror_pemma& child_;
  // Measured once, at creation, as the full length of the progress bar. Specks added later would
  // make the progress start below zero.
  const double total_dirt_ = dirt_left(game);
  Particles froth_{game, flying_froth};
  Pulse speck_glow_ = inviting_glow;
  double paste_alpha_ = 0;
  bool used_ = false;  ///< it has touched a tooth
};

/// The tube, which is tipped over the brush. It draws the cup that both stand in.
class o_mirror_toothpaste_gui : public Tool {
 public:
  o_mirror_toothpaste_gui(Game& owner, Point at, o_mirror_pemma& her, const o_toothbrush& brush)
      : Tool(owner, at, {.picture = s_mirror_toothpaste_gui, .held_frame = 1}), child_(her), brush_(brush) {}

  void draw(Canvas& canvas) override {
    canvas.draw(s_mirror_cup, at_design(364, 827));
    Tool::draw(canvas);
  }

  /// Shows where the paste goes.
  void draw_gui(Canvas& canvas) override {
    if (!held() || !is_due()) return;
    brush_.draw_paste(canvas, paste_hint_.value, Blend::add);
    if (const auto* hand = find_hand(game, hand_tap_and_swipe)) hand->draw_self(canvas);
  }

 private:
  bool is_due() const override { return child_.idle() && child_.teeth == Teeth::unbrushed; }

  bool under_pointer() const override {
    return Box::between(pos + Point{-110, -254} * sf, pos + Point{35, 25} * sf).contains(game.input.pointer);
  }

  void reached_for() override {
    if (out_of(Item::toothpaste)) return;
    if (child_.teeth != Teeth::unbrushed) return refuse_second_use(game);

    const Box& shape = game.library.box(picture);
    // The part that lifts the tube ends at -10, while under_pointer() reaches to 35, so a tap
    // between the two is received but picks nothing up.
    const Box tube{shape.left, shape.top, -10 * sf, shape.top + 250 * sf};
    if (!is_due() || !(tube + pos).contains(game.input.pointer)) return;
    pick_up();
    paste_hint_ = inviting_glow;
    // The tube can be dropped and lifted again before any paste is out, so an existing hand is
    // kept instead of adding a second.
    if (!find_hand(game, hand_tap_and_swipe))  // on the bristles, where the paste goes
      game.create<o_gui_hand>(brush_.pos + Point{7, -3} * sf, hand_tap_and_swipe);
  }

  void carry() override {
    paste_hint_.update(game);
    const bool tipped = approach(angle, 90, 6);
    // Paste comes only at the full 90 degrees, which is 15 updates from upright at 6 each. The
    // change of state below makes is_due() false, so one toothpaste is taken however long the tube
    // stays over the brush.
    if (!tipped || !is_due() || !is_near(brush_, 2)) return;
    child_.teeth = Teeth::paste_on_brush;
    remove_hands(game, hand_tap_and_swipe);
    take_item(game, Item::toothpaste);
    sc_enable_energy_drain(game);
    sc_play_sound(game, sd_mirror_paste);
  }

  o_mirror_pemma& child_;
  const o_toothbrush& brush_;
  Pulse paste_hint_ = inviting_glow;
};

}  // namespace

void create_brushing_tools(o_mirror_pemma& child) {
  Game& game = child.game;
  // The brush comes first because the tube keeps a reference to it, for its position and for
  // drawing the hint on its bristles.
  const auto& brush = game.create<o_toothbrush>(game.at_design(470, 731), child);
  game.create<o_mirror_toothpaste_gui>(game.at_design(363, 932), child, brush);
}

}  // namespace pemma
