/*
 * Keeps the food that waits on the dining table: one meal, one toast, up to three glasses of juice
 * and one fridge item. lay_table() creates an object for each thing that the record holds, where a
 * negative number means none. TableItem handles the dragging and calls serve() when an item is
 * dropped on the child; serve() starts her pose, applies the effect on her stats and clears the
 * record. Drawing is split into plates, items on the table, items in the player's hand and items
 * in her own hands. A served item's object can outlive its record entry, because it still has to
 * fade out.
 */
#include "rooms/kitchen/room/table.h"

#include <algorithm>
#include <array>

#include "assets/characters/pemma.h"
#include "assets/rooms/kitchen/room.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/larder.h"
#include "core/needs.h"
#include "core/save.h"
#include "flow/sound.h"
#include "render/scenery.h"
#include "rooms/kitchen/dishes.h"
#include "rooms/kitchen/room/table_item.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

// In the design space.
constexpr Point meal_spot{1105, 876};
// 19 below the meal itself. The toast uses the same two spots as the meal.
constexpr Point meal_plate_spot{1105, 895};
constexpr Point snack_spot{941, 1001};
constexpr Point her_mouth{1155, 735};
// Indexed by the same slot as the record's kitchen_glass and kitchen_glass_index; lay_table()
// loops over this array's size, so the three must agree in length.
constexpr std::array<Point, 3> glass_spots{{{1257, 864}, {1343, 864}, {1429, 864}}};

// Shared by finish_meal() and clear_begun_meal(), so a meal leaves the same plates whether she
// finishes it or the kitchen is left halfway.
constexpr int plates_of_a_meal = 2;

// The fill is the frame of s_kitchen_fill that sc_kitchen_draw_hand_glass() shows in her glass.
void start_drinking(o_pemma& her, int fill) {
  her.start(pemma_state_drink);
  her.glass_fill_index = fill;
}

/// The meal from the oven. It has three servings, but is gone as soon as she gets to the end of one.
class o_kitchen_food : public TableItem, public TableMeal {
 public:
  o_kitchen_food(Game& owner, Item food)
      : TableItem(owner, owner.at_design(meal_spot + Point{0, meal_of(food).table_drop}), s_kitchen_food,
                  owner.record._tutorial_kitchen_food),
        food_(food) {
    frame = index_of(food);
    scale = meal_of(food).table_scale;
    // A meal recorded without servings is used up from the start: its record entry is cleared, and
    // it fades away without being offered.
    if (record.kitchen_food_amount == 0) use_up();
  }

  void take_bite() override {
    // Each bite takes 0.02 off the size, down to nine tenths of the table scale. From a scale of 1
    // that is reached after five bites, and later ones change nothing. Rice keeps its size.
    if (food_ != Item::rice) scale = std::max(scale.x - 0.02, 0.9 * meal_of(food_).table_scale);
  }

  void finish_meal() override {
    // Used up even if servings remain in the record. The plates are left here and not in serve(),
    // because she is still eating when serve() returns.
    use_up();
    leave_plates(plates_of_a_meal);
  }

  void draw_plate(Canvas& canvas) const override { draw_plate_at(canvas, meal_plate_spot, 0.8); }

  // Public because clear_begun_meal() reads it to tell a meal she has started from one still
  // waiting.
  bool begun = false;

 private:
  void picked_up() override {
    if (!record._tutorial_feed) hold_back_gui_hand(game);
  }

  void serve(o_pemma& her) override {
    begun = true;
    her.start(meal_of(food_).big ? pemma_state_eat_big : pemma_state_eat);
    her.eat_table_food = true;
    sc_set_refresh_stats(game, food_);
    dirty_teeth(game, 4);
    // drop() has already set used_up_, so with servings left it must be taken back or the meal
    // would fade away. From 3 servings, 2 remain and the meal fades in again at its place; from 1,
    // none remain and it is used up.
    if (--record.kitchen_food_amount > 0) {
      used_up_ = false;
      put_back();
    } else {
      use_up();
    }
    // The rest belongs to the first feeding alone: it hides the pointing hand, starts the next
    // tutorial and marks the step done.
    if (record._tutorial_feed) return;
    sc_hide_gui_hand(game);
    sc_create_tutorial(game, tut_kitchen2);
    mark_done(game, record._tutorial_feed);
  }

  // Ends both lives of the meal: the flag lets the object fade out, and the -1 keeps lay_table()
  // from putting it out on the next visit.
  void use_up() {
    used_up_ = true;
    record.kitchen_food = -1;
  }

  // The last serving has faded long before she has eaten it, and its plates are still to come.
  bool done_with() const override {
    // True once she is gone, is not eating from the table or has left both eating states. Until
    // then the object must stay, since draw_meal_in_hands() takes the food's frame from it.
    const auto* her = game.first<o_pemma>();
    return !her || !her->eat_table_food || !is_one_of(her->state, {pemma_state_eat, pemma_state_eat_big});
  }

  void draw_carried(Canvas& canvas, Point at, double opacity) const override {
    canvas.draw(picture, at, {.frame = frame, .scale = scale * 0.95, .alpha = opacity});
  }

  void draw_resting(Canvas& canvas, Point at, double opacity) const override {
    // On the table the food comes from another picture than in the hand, but with the same frame
    // number, so both must list the foods in the same order.
    canvas.draw(s_kitchen_oven_food_shadow, at, {.frame = frame, .scale = scale * 0.93, .alpha = opacity});
  }

  Item food_;
};

/// A slice from the toaster.
class o_kitchen_toast : public TableItem, public TableFood {
 public:
  explicit o_kitchen_toast(Game& owner)
      : TableItem(owner, owner.at_design(meal_spot), s_kitchen_toast, owner.record._tutorial_kitchen_toast) {
    // A new toast starts turned by -90 and almost invisible. While appearing_ is set it fades in
    // faster, its plate fades in with it, and draw_on_table() leaves out the fading carried copy.
    angle = -90;
    alpha = 0.05;
    appearing_ = true;
  }

  void draw_plate(Canvas& canvas) const override {
    // A meal draws its plate on this same spot, so the toast brings one only when no meal exists.
    if (!game.exists<o_kitchen_food>()) draw_plate_at(canvas, meal_plate_spot, 0.6);
  }

 private:
  void serve(o_pemma& her) override {
    her.start(pemma_state_eat);
    sc_set_refresh_stats(game, Item::toaster);
    sc_set_request_reward(game, request_toast);
    record.toaster = -1;
    dirty_teeth(game, 1);
    leave_plates(1);
  }
};

/// A glass of juice from the blender, in one of the table's three places for them.
class o_kitchen_glass : public TableItem, public TableFood {
 public:
  o_kitchen_glass(Game& owner, std::size_t slot)
      : TableItem(owner, owner.at_design(glass_spots.at(slot)), s_kitchen_glass, owner.record._tutorial_kitchen_glass),
        slot_(slot),
        fill_(record.kitchen_glass.at(slot)) {}

 private:
  // The values are frame numbers of the glass picture.
  enum Frame { standing, held };

  void serve(o_pemma& her) override {
    // A reference into the record: it is read for the stats first, and the assignment below then
    // clears the stored fruit along with the glass. A negative fruit lets her drink without a
    // change of stats.
    int& fruit = record.kitchen_glass_index.at(slot_);
    start_drinking(her, fill_);
    if (fruit >= 0) sc_set_refresh_stats(game, item_at(Tab::fruits, fruit));
    // The -1 in kitchen_glass frees the slot, which is what the juicer counts before it lets her
    // make more.
    record.kitchen_glass.at(slot_) = fruit = -1;
    dirty_teeth(game, 2);
  }

  void draw_glass(Canvas& canvas, Point at, double opacity, Frame shown) const {
    // The juice goes first, so that the glass is drawn over it.
    canvas.draw(s_kitchen_fill, at + Point{-1, 2} * sf, {.frame = fill_, .scale = {1, 0.9}, .alpha = opacity});
    canvas.draw(picture, at, {.frame = shown, .alpha = opacity});
  }

  void draw_carried(Canvas& canvas, Point at, double opacity) const override { draw_glass(canvas, at, opacity, held); }
  void draw_resting(Canvas& canvas, Point at, double opacity) const override {
    draw_glass(canvas, at, opacity, standing);
  }

  std::size_t slot_;
  // Copied from the record, because serve() clears the slot while the glass is still fading out
  // and being drawn.
  int fill_;
};

/// The fruit or refreshment that was taken from the fridge.
class o_kitchen_fridge_item : public TableItem {
 public:
  o_kitchen_fridge_item(Game& owner, const Snack& snack)
      : TableItem(owner, owner.at_design(snack_spot), snack.picture, owner.record._tutorial_kitchen_fridge_item),
        snack_(snack) {
    // The grip comes from the centre of this snack's own picture, as the pictures differ from
    // snack to snack.
    drag_.grip = -game.library.box(picture).centre();
  }

  void draw_plate(Canvas& canvas) const override { draw_plate_at(canvas, snack_spot, 0.7); }

 private:
  void serve(o_pemma& her) override {
    sc_kitchen_fridge_item_behavior(her);
    record.fridge_sprite_index = -1;
    dirty_teeth(game, 1);
    leave_plates(1);
  }

  /// She drinks it or eats it.
  void sc_kitchen_fridge_item_behavior(o_pemma& her) {
    // Tests whether a fill is present, not its value, so a drink with fill 0 still counts as a
    // drink.
    if (snack_.drink) {
      start_drinking(her, *snack_.drink);
    } else {
      her.start(pemma_state_eat);
    }
    sc_set_refresh_stats(game, snack_.item);
  }

  void draw_resting(Canvas& canvas, Point at, double opacity) const override {
    // The shadow goes at once when the snack is served, while the snack itself fades out.
    if (!used_up_) sc_draw_kitchen_fridge_item_shadow(canvas, at, 0.2 * opacity);
    draw_carried(canvas, at, opacity);
  }

  void sc_draw_kitchen_fridge_item_shadow(Canvas& canvas, Point at, double opacity) const {
    const Box& margin = snack_.shadow_margins;
    const double half = width() / 2;
    // The margins widen the shadow beyond the picture's half width. With a width of 100, sf of 1
    // and margins of 5 left, 8 top, 10 right and 12 bottom, the box runs from (-55, -8) to (60,
    // 12) around the item.
    const Box shadow{-half - margin.left * sf, -margin.top * sf, half + margin.right * sf, margin.bottom * sf};
    canvas.fill_ellipse(shadow + at, {colour::black, opacity});
  }

  // Held by reference, so the snack must outlive this item.
  const Snack& snack_;
};

}  // namespace

// Expects a table without items: apart from the toast, nothing here checks whether an item already
// exists.
void lay_table(Game& game) {
  const Record& record = game.record;
  for (std::size_t slot = 0; slot < glass_spots.size(); ++slot)
    if (record.kitchen_glass.at(slot) >= 0) game.create<o_kitchen_glass>(slot);
  if (record.fridge_sprite_index >= 0) game.create<o_kitchen_fridge_item>(snack_numbered(record.fridge_sprite_index));
  if (record.kitchen_food >= 0) {
    if (record._can_play) sc_play_sound(game, sd_kitchen_meal);
    // Its finger rests on the bread, from the left, and carries it up to her mouth.
    if (!record._tutorial_feed)
      show_drag(game, game.at_design(1105, 859), game.at_design(her_mouth), 0.95, pointing_right);
    game.create<o_kitchen_food>(item_at(Tab::food, record.kitchen_food));
  }
  if (record.toaster >= 0) put_toast_on_table(game);
}

bool put_toast_on_table(Game& game) {
  // A served toast that is still fading out exists too, so a new one has to wait until it is
  // destroyed.
  if (game.exists<o_kitchen_toast>()) return false;
  game.create<o_kitchen_toast>();
  game.record.toaster = 1;
  return true;
}

void clear_begun_meal(Game& game) {
  const auto* meal = game.first<o_kitchen_food>();
  // A meal that was not begun keeps its record entry and waits for the next visit. For one left
  // halfway, this does the work of finish_meal(), without the sound and the save of
  // leave_plates().
  if (!meal || !meal->begun) return;
  game.record.kitchen_food = -1;
  add_dirty_plates(game, plates_of_a_meal);
}

bool refuse_while_food_waits(Game& game) {
  if (game.record.kitchen_food < 0 && game.record.toaster < 0) return false;
  tell_player(game, "You must first serve the#food that is already on top#of the table!");
  return true;
}

void draw_table(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_kitchen_front);
  // Two passes, so that no plate covers the food of a neighbouring item.
  for (const TableItem& item : game.each<TableItem>()) item.draw_plate(canvas);
  for (const TableItem& item : game.each<TableItem>()) item.draw_on_table(canvas);
}

void draw_held_table_items(Game& game, Canvas& canvas) {
  for (const TableItem& item : game.each<TableItem>()) item.draw_in_hand(canvas);
}

namespace {

void draw_meal_in_hands(Game& game, Canvas& canvas) {
  // Where her big-meal pose holds the meal, from her feet in her own units, and how it tilts, frame by frame.
  // clang-format off
  constexpr std::array<Point, 11> held{{
      {0, -190}, {0, -206}, {0, -222}, {0, -220}, {0, -211}, {0, -195}, {0, -186},
      {0, -187}, {0, -188}, {0, -189}, {0, -190}}};
  // One tilt for each entry of held. The same two indices are used for both arrays, so their
  // lengths must match.
  constexpr std::array<double, 11> tilt{0, -1.3, -3.7, -5, -2.9, 0.9, 3, 2.5, 1.5, 0.5, 0};
  // clang-format on
  constexpr double rig_unit = 1 / 1.2;
  const auto* her = game.first<o_pemma>();
  const auto* meal = game.first<o_kitchen_food>();
  if (!her || !meal || her->picture != s_pemma_eat2 || !her->eat_table_food) return;

  // Blends between neighbouring frames. Frame 2.5 gives before 2, after 3 and share 0.5, so a
  // height of -221 and a tilt of -4.35. The clamp keeps the frame within 0 to 10, and at 10 both
  // indices are 10 and the share is 0.
  const double frame = std::clamp(her->frame, 0.0, static_cast<double>(held.size() - 1));
  const auto before = static_cast<std::size_t>(frame);
  const auto after = std::min(before + 1, held.size() - 1);
  const double share = frame - static_cast<double>(before);
  const Point offset = held.at(before) + (held.at(after) - held.at(before)) * share;
  const double angle = tilt.at(before) + (tilt.at(after) - tilt.at(before)) * share;
  const double size = her->scale.y;
  const Point at = her->pos + offset * (rig_unit * sf * size);
  canvas.draw(s_kitchen_food, at, {.frame = meal->frame, .scale = 0.55 * size, .angle = -angle, .alpha = her->alpha});
  // The fingers are drawn after the meal, so that they close over it.
  canvas.draw(s_kitchen_meal_fingers, at, {.scale = size, .angle = -angle, .alpha = her->alpha});
}

}  // namespace

void sc_kitchen_draw_hand_glass(Game& game, Canvas& canvas) {
  // From her hand's origin, for each frame of the drinking pose.
  // clang-format off
  constexpr std::array<Point, 13> glass_offsets{{
      {52, 10}, {53, -6}, {54, -22}, {56, -37}, {57, -53}, {58, -54}, {58, -55},
      {57, -56}, {57, -57}, {56, -40}, {54, -24}, {53, -7}, {51, 9}}};
  // clang-format on
  const auto* her = game.first<o_pemma>();
  if (!her || her->picture != s_pemma_drink) return;

  // Cut to a whole frame and not blended, because the hand picture below uses the same number; the
  // glass has to sit where that frame's fingers are.
  const auto frame = std::min(static_cast<std::size_t>(her->frame), glass_offsets.size() - 1);
  const double size = her->scale.y;
  const Point hand = her->pos + Point{-61, -132} * (sf * size);
  // The offsets add up: at frame 0 the glass is at (-61 + 52, -132 + 10) = (-9, -122) from her
  // position, before scaling.
  const Point glass = hand + glass_offsets.at(frame) * (sf * size);
  canvas.draw(s_kitchen_fill, glass + Point{0, 22 * sf * size},
              {.frame = her->glass_fill_index, .scale = Scale{0.65, 0.55} * size, .alpha = her->alpha});
  canvas.draw(s_kitchen_glass_pemma, glass, {.scale = size, .alpha = her->alpha});
  // Last of the three, so that the fingers lie over the glass, and the glass over the juice.
  canvas.draw(s_pemma_drink_hand, hand, {.frame = frame, .scale = size, .alpha = her->alpha});
}

// Each call returns unless she shows its own picture, drinking or big-meal eating, so at most one
// of them draws.
void draw_in_her_hands(Game& game, Canvas& canvas) {
  sc_kitchen_draw_hand_glass(game, canvas);
  draw_meal_in_hands(game, canvas);
}

}  // namespace pemma
