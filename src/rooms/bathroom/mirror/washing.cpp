/*
 * Runs the washing steps at the mirror: soap for the hands, soap for the face, a shower to rinse
 * it and a glass to gargle from. The tools keep their progress on the shared child, so her
 * clean_hands, face and foam_alpha decide which of them is due. Clean hands unlock the face soap,
 * which raises foam_alpha to 1 and turns her face from unwashed to foamed. Only then does the
 * button hand out the shower, which brings the foam down and leaves the face clean.
 */
#include "rooms/bathroom/mirror/washing.h"

#include <cmath>

#include "assets/rooms/bathroom/mirror.h"
#include "core/energy.h"
#include "core/needs.h"
#include "economy/stock.h"
#include "rooms/bathroom/mirror/mirror_pemma.h"
#include "rooms/bathroom/tools/hand_shower.h"
#include "services/analytics.h"

namespace pemma {
namespace {

using Face = o_mirror_pemma::Face;

/// What each small step of washing adds to her hygiene.
constexpr double freshening = 0.1;

/// A tool that is dropped on the child, once a visit.
class HandedTool : public Tool {
 protected:
  HandedTool(o_mirror_pemma& her, Point at, const ToolKind& kind) : Tool(her.game, at, kind), child(her) {}

  virtual bool wanted() const { return true; }
  virtual void use() = 0;

  o_mirror_pemma& child;

 private:
  // Only a drop near her sets used_, so a tool that was let go elsewhere stays due and can be
  // picked up again.
  bool is_due() const override { return !used_ && child.idle() && wanted(); }
  // Leaves used_ out on purpose: a spent tool must still catch the touch, or reached_for() could
  // not answer it with the refusal.
  bool under_pointer() const override { return child.idle() && wanted() && is_near(game.input.pointer); }
  void reached_for() override { used_ ? refuse_second_use(game) : pick_up(); }

  void leaves_hand() override {
    game.effects.clear();
    if (!is_near(child, 2)) return;
    used_ = true;
    sc_set_gui_refresh_stats(game, Refill::hygiene, freshening);
    use();
  }

  bool used_ = false;
};

/// The bottle of hand soap, which never runs out.
class o_mirror_liquid : public HandedTool {
 public:
  // The owner goes unnamed because HandedTool takes the game from the child.
  o_mirror_liquid(Game& /*owner*/, Point at, o_mirror_pemma& her)
      : HandedTool(her, at,
                   {.picture = s_mirror_liquid,
                    .cap = {s_mirror_liquid_cap, {0, -270}},
                    .shadow = {s_mirror_liquid_shadow, {1560, 1024}}}) {}

 private:
  // Tips the bottle towards the middle of the screen's other half as it crosses over. At a
  // fifteenth of the tilt per step, it takes 15 steps from upright and 30 from one side to the
  // other.
  void carry() override {
    constexpr double tilt = 135 * sf;
    approach(angle, in_right_half() ? tilt : -tilt, tilt / 15);
  }

  void use() override {
    sc_flurry(game, "Used Mirror Liquid");
    sc_enable_energy_drain(game);
    child.wash_hands();
  }
};

/// The glass that she gargles from after brushing.
class o_mirror_glass : public HandedTool {
 public:
  o_mirror_glass(Game& /*owner*/, Point at, o_mirror_pemma& her)
      : HandedTool(her, at, {.picture = s_mirror_glass, .shadow = {s_mirror_glass_shadow, {1399, 902}}}) {}

 private:
  // Compares by order, so any stage from brushed onwards will do. Foam still on her face holds the
  // glass back until it has been rinsed off.
  bool wanted() const override { return child.teeth >= o_mirror_pemma::Teeth::brushed && child.foam_alpha <= 0; }
  void use() override { child.gargle(); }
};

/// The bar of soap that is rubbed over her face, once her hands are clean.
class o_mirror_soap : public Tool {
 public:
  o_mirror_soap(Game& owner, Point at, o_mirror_pemma& her)
      : Tool(owner, at,
             {.picture = s_mirror_soap,
              .shadow = {s_mirror_soap_shadow, {590, 908}},
              .stock = {{Item::face_soap, {770, 1350}}}}),
        child_(her) {}

  void late_update() override {
    if (invites()) hint_.update(game);
  }

  // Adding the hint to x and taking it from y slides the ghost up to the right: at 225 it is drawn
  // at (1066, 284).
  void draw_gui(Canvas& canvas) override {
    if (invites()) canvas.draw(picture, at_design(841 + hint_.value, 509 - hint_.value), {.alpha = 0.5});
  }

  std::optional<Activity> progress() const override {
    if (!held()) return {};
    return Activity{.label = "Wash", .current = child_.foam_alpha, .alpha = alpha};
  }

 private:
  bool is_due() const override { return child_.idle() && child_.clean_hands && child_.face == Face::unwashed; }

  // While her hands are still dirty, is_due() is false and nothing is refused either, so the touch
  // has no effect.
  void reached_for() override {
    if (out_of(Item::face_soap)) return;
    if (child_.face != Face::unwashed) refuse_second_use(game);
    if (is_due()) pick_up();
  }

  // From bare skin the lather takes 200 steps of 0.005. It is kept in foam_alpha, so she can be
  // soaped in several goes, and the soap is taken from the stock only when the lather is full.
  void carry() override {
    if (!work(rubbing())) return;
    child_.eyes.mind_tool(over_face());
    // The order of the two tests matters: approach() changes foam_alpha, so it may run only while
    // the soap is over her face.
    if (!over_face() || !approach(child_.foam_alpha, 1, 0.005)) return;
    child_.face = Face::foamed;
    sc_set_refresh_stats(game, Item::face_soap);
    take_item(game, Item::face_soap);
    put_back_silently();
  }

  void leaves_hand() override {
    // Lathered, she keeps her eyes shut until the shower has been.
    if (child_.face == Face::unwashed) child_.eyes.relax();
  }

  // The margin widens the box by half the soap's width and its full height, so soap that is held
  // just beside her face still lathers it.
  bool over_face() const {
    const Point margin{width() / 2, height()};
    return Box::between(at_design(690, 218) - margin, at_design(1180, 652) + margin).contains(pos);
  }

  o_mirror_pemma& child_;
  Pulse hint_{.high = 225, .rate = 9};
};

/// The hand shower that rinses her face, even as it flies back.
class o_mirror_washer : public HandShower {
 public:
  o_mirror_washer(Game& /*owner*/, const ShowerButton& button, o_mirror_pemma& her)
      : HandShower(button, her, her.eyes), child_(her) {}

  // The bar runs from 1 down to last_foam, as the foam goes. It disappears at that point, and
  // stays away once rinse() has set the foam to 0.
  std::optional<Activity> progress() const override {
    if (child_.foam_alpha <= last_foam) return {};
    return Activity{.label = "Cleaner", .initial = 1, .current = child_.foam_alpha, .max = last_foam, .alpha = alpha};
  }

 private:
  static constexpr double last_foam = 0.15;  ///< goes all at once

  // The shower is mirrored by a negative scale.x, and abs() keeps the margin from narrowing the
  // box then.
  bool over_eyes() const override {
    const Point margin{std::abs(width()) / 3, 0};
    return Box::between(at_design(500, 289) - margin, at_design(1380, 573) + margin).contains(pos);
  }

  // HandShower::update() calls this each frame, whether or not the shower is still held. Full foam
  // takes 85 steps of 0.01 to reach last_foam. Setting the face to clean makes the first test fail
  // from then on, so the reward comes once.
  void rinse() override {
    if (child_.face != Face::foamed || !over_eyes() || !approach(child_.foam_alpha, last_foam, 0.01)) return;
    child_.foam_alpha = 0;
    child_.face = Face::clean;
    record.activity_exp = 0.055;
    sc_set_gui_refresh_stats(game, Refill::hygiene, freshening);
    sc_flurry(game, "Used Mirror Washer");
    let_go();
  }

  o_mirror_pemma& child_;
};

/// Its button, which is dim until her face has been lathered.
class o_gui_mirror_washer : public ShowerButton {
 public:
  o_gui_mirror_washer(Game& owner, Point at, o_mirror_pemma& her)
      : ShowerButton(owner, at, {s_mirror_washer, s_mirror_washer_icon, {1013, 900, 314, 305, 460, 550}}, washing_gate),
        child_(her) {}

 private:
  bool is_due() const override { return child_.face == Face::foamed; }
  // After rinsing the button is bright again, but is_due() is false for a clean face, so pressing
  // it brings no second shower.
  bool dimmed() const override { return child_.face == Face::unwashed || ShowerButton::dimmed(); }

  void reached_for() override {
    if (is_due()) game.create<o_mirror_washer>(*this, child_);
  }

  o_mirror_pemma& child_;
};

}  // namespace

// The soap, glass and bottle stand at design positions, while the button is measured from the
// room's right edge, and so keeps its distance from it in rooms of different widths.
void create_washing_tools(o_mirror_pemma& child) {
  Game& game = child.game;
  game.create<o_mirror_soap>(game.at_design(588, 862), child);
  game.create<o_mirror_glass>(game.at_design(1399, 890), child);
  game.create<o_mirror_liquid>(game.at_design(1562, 982), child);
  game.create<o_gui_mirror_washer>(Point{game.room_size.x - 272 * sf, 470 * sf}, child);
}

}  // namespace pemma
