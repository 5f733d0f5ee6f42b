/*
 * Draws the name plates, with a padlock on those that are locked and the unlock effect on the
 * others. The park's and the shop's locks are read from the record once, when the plates are made,
 * while the home plate works out its own in every draw. After the first visit,
 * create_name_plates() also puffs away the padlock of a newly opened place and sets the hand on
 * it.
 */
#include "outdoors/map/label.h"

#include "assets/fonts.h"
#include "assets/outdoors/map.h"
#include "characters/hands.h"
#include "core/badges.h"
#include "core/text.h"
#include "outdoors/map/layers.h"
#include "progression/unlock_effect.h"
#include "tutorial/locked_prop.h"

namespace pemma {
namespace {

/// A place's name plate, with a padlock while the place is closed.
class o_worldmap_label : public Object {
 public:
  o_worldmap_label(Game& owner, const Plate& plate, bool locked)
      : Object(owner, plate_spot(owner, plate), s_worldmap_label_external), location_(plate.location), locked_(locked) {
    depth = map_layer::plates;
    alpha = record._tutorial_worldmap ? 1 : faint_alpha;
  }

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    sc_draw_text_with_shadow_color(canvas, location_, pos, {.font = f_main, .scale = sf, .alpha = alpha});
    if (locked()) {
      draw_padlock(canvas, padlock_spot(), 1, alpha);
    } else {
      sc_draw_unlock_effect(game, canvas, *this);
    }
  }

  void puff_padlock() { sc_create_unlock_effect(game, padlock_spot(), 1, *this); }

 protected:
  virtual bool locked() const { return locked_; }
  Point padlock_spot() const { return pos + Point{width() / 2 + 8 * sf, 0}; }

 private:
  // A view, not a copy: the text must outlive the plate, as the string literals used here do.
  std::string_view location_;
  // Fixed at creation, so a change in the record shows only on plates made afterwards.
  bool locked_;
};

/// The plate of her home, which is locked only until the narrator has shown the way there.
class o_worldmap_home_label : public o_worldmap_label, public UnlockedByTutorial {
 public:
  // Overrides the faint alpha of a first visit, so that home stands out.
  explicit o_worldmap_home_label(Game& owner) : o_worldmap_label(owner, {"Home", {822, 1229}}, false) { alpha = 1; }

  std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const override {
    if (tutorial != tut_worldmap) return std::nullopt;
    return Padlock{padlock_spot()};
  }

 private:
  // The pointer that waits while the house's preview is open still counts.
  bool locked() const override {
    // The padlock goes as soon as a hand exists, before the record says that she has been home.
    return !record._tutorial_living && !game.exists<o_gui_hand>() && !tutorial_pointer_waits(game);
  }
};

}  // namespace

Point plate_spot(const Game& game, const Plate& plate) { return game.at_factor(plate.spot) - Point{140 * sf, 0}; }

void point_at_park(Game& game) { sc_create_gui_tutorial(game, game.at_design(1094, 697)); }

void create_name_plates(Game& game) {
  const Record& record = game.record;
  game.create<o_worldmap_home_label>();
  auto& park = game.create<o_worldmap_label>(park_plate, !record._tutorial_shop_tab);
  auto& shop = game.create<o_worldmap_label>(Plate{"Shop", {2173, 734}}, !record._tutorial_initial_dress);
  for (const Plate& coming_soon : {Plate{"Dentist", {790, 560}}, {"Cinema", {1301, 582}}, {"Farm", {1776, 348}}})
    game.create<o_worldmap_label>(coming_soon, true);

  if (!record._tutorial_worldmap) return;
  // The two cases exclude each other, since this one needs the first shop visit done and the next
  // needs it still to come.
  if (record._tutorial_initial_shop && !record._tutorial_initial_park) {
    point_at_park(game);
    park.puff_padlock();
  }
  if (record._tutorial_initial_dress && !record._tutorial_initial_shop) {
    sc_create_gui_tutorial(game, game.at_design(1445, 407));
    shop.puff_padlock();
  }
}

}  // namespace pemma
