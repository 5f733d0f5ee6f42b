/*
 * Runs the oven room, where a food from the list is cooked behind a shut door and then taken to
 * the kitchen. The power button has two uses: the first press takes the food from the stock and
 * starts the cooking, the second, once it is done, opens the door. Only then does the tap target
 * for the meal appear. The stage and switched_on_ together decide what is updated, which door is
 * drawn and when the button glows. Handing over writes the food and its servings into the record,
 * and tutorial flags there steer the list, the pointing hand and the way back.
 */
#include "assets/rooms/kitchen/oven.h"

#include <fmt/format.h>

#include "assets/fonts.h"
#include "characters/hands.h"
#include "core/energy.h"
#include "core/larder.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "rooms/kitchen/ingredients/machine.h"
#include "rooms/kitchen/ingredients/panel.h"
#include "rooms/kitchen/rooms.h"
#include "services/analytics.h"
#include "ui/hud/activity_bar.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

// In factor units.
constexpr Point shelf_spot{992, 865};
constexpr Point button_spot{1434, 475};
constexpr Point dial_spot{538, 477};
constexpr Point clock_spot{795, 478};

// Cooking adds 0.05 an update, so it takes about 18 / 0.05 = 360 updates.
constexpr double time_needed = 18;
constexpr double hand_size = 0.9;

/// The tap target over the finished meal.
class o_oven_food : public MachineProduct {
 public:
  explicit o_oven_food(Game& owner) : MachineProduct(owner, owner.at_factor(shelf_spot), s_oven_food) {
    // The oven draws the meal itself, in draw_food(); this object only receives the press.
    visible = false;
  }
};

/// The oven with its dials, at the place of its heat gauge.
class o_oven_temperature : public KitchenMachine {
 public:
  explicit o_oven_temperature(Game& owner)
      : KitchenMachine(owner, owner.at_factor(1189, 482), s_oven_gauge, request_oven) {}

  void update() override {
    if (stage_ == Stage::loaded) {
      if (offer_button(button())) switch_on();
    } else if (stage_ == Stage::working) {
      cook();
    } else if (switched_on_) {
      // The working stage was ruled out above, so here the meal is done and the door still shut.
      // switch_on() hid the hand, and it returns to point at the button again.
      if (!record._tutorial_feed) sc_show_gui_hand(game);
      if (offer_button(button())) open_door();
    } else if (stage_ != Stage::empty) {
      meal_glow_.update(game);
    }
    // Each step is a thirtieth of the way left, so the needle slows as it nears its target: from 0
    // towards 90 it moves 3 degrees, then 2.9. This runs in every stage, which lets it sink back
    // after the cooking.
    approach(needle_, needle_target_, std::abs(needle_target_ - needle_) / 30);
  }

  void draw(Canvas& canvas) override {
    // Shut from loading until open_door(). It stands open while the oven is empty and again once
    // the meal can be taken.
    const bool door_shut = stage_ == Stage::loaded || switched_on_;
    // The food comes first, then the warm light over it, then the door, which has to cover both.
    if (stage_ != Stage::empty) draw_food(canvas);
    if (stage_ == Stage::working)
      canvas.fill(Box::between(at_factor(453, 609), at_factor(1537, 1256)), {{233, 169, 46}, warm_light_.value});
    if (door_shut) {
      canvas.draw(s_oven_GUI_closed, at_factor(995, 943));
    } else {
      canvas.draw(s_oven_GUI_open, at_factor(991, 1324));
    }

    // The flag picks the frame: 0 for off, 1 for on.
    Look knob{.frame = switched_on_, .scale = sf};
    canvas.draw(s_oven_button, game.at_factor(button_spot), knob);
    // The same look is drawn a second time as added light, and only while a press would do
    // something: before the start, and when the meal is done but the door still shut.
    knob.alpha = button_glow_.value;
    knob.blend = Blend::add;
    if (door_shut && stage_ != Stage::working) canvas.draw(s_oven_button, game.at_factor(button_spot), knob);

    draw_timer(canvas);
    draw_clock(canvas);
    draw_self(canvas);
    canvas.draw(s_oven_temperature, at_factor(1033, 478), {.scale = sf});
    canvas.draw(s_oven_temperature_bar, pos, {.angle = 90 - needle_});
  }

  void draw_progress(Canvas& canvas) const override {
    // Unlike the blender's, this bar already shows when the oven is loaded, at zero.
    if (stage_ != Stage::loaded && stage_ != Stage::working) return;
    sc_draw_activity_progress(game, canvas, {.label = "Oven", .current = time_elapsed_, .max = time_needed},
                              bar_at_bottom(game, game.at_factor(shelf_spot).x));
  }

 private:
  // The press area is taken from the button's picture, at the place and scale where it is drawn.
  Box button() const { return placed(game.library.box(s_oven_button), game.at_factor(button_spot), sf, 0); }
  double share_done() const { return time_elapsed_ / time_needed; }

  void loaded() override {
    sc_play_sound(game, sd_oven_tray);
    // Its finger rests on the power button, from below.
    if (!record._tutorial_oven) sc_set_gui_hand(game, at_design(1007, 320), hand_size, pointing_up);
  }

  void switch_on() {
    // From here until the food is done, leaving the room gives it back to the stock.
    start();
    switched_on_ = true;
    // For show only: the cooking time does not depend on the heat.
    needle_target_ = game.random.whole(25, 180);
    sc_hide_gui_hand(game);
  }

  void cook() {
    keep_playing(game, sd_oven_working);
    warm_light_.update(game);
    // The return above the stage change keeps the rest for the one update in which the time is
    // reached. switched_on_ stays set, so the door remains shut until the button is pressed again.
    if (!approach(time_elapsed_, time_needed, 0.05)) return;
    stage_ = Stage::finished;
    needle_target_ = 0;
    sc_stop_sound(game, sd_oven_working);
    sc_play_sound(game, sd_oven_ready);
  }

  void open_door() {
    // Clearing this swaps the door picture and stops update() from offering the button.
    switched_on_ = false;
    sc_set_gui_hand(game, at_design(698, 660), hand_size, pointing_up);  // up onto the bread
    sc_play_sound(game, sd_oven_tray);
    // Created only with the door open, so the meal cannot be taken through a shut one.
    game.create<o_oven_food>();
  }

  void put_on_table() override {
    // This also runs when the player leaves with the door still shut, since settle() asks only for
    // the finished stage.
    record.kitchen_food = index_of(ingredient_);
    record.kitchen_food_amount = Meal::servings;
    // The energy drain and the tutorial step wait for the meal to be served. Leaving in the middle
    // of the cooking therefore leaves both untouched.
    sc_enable_energy_drain(game);
    mark_done(game, record._tutorial_oven);
  }

  void draw_food(Canvas& canvas) const {
    const Meal& meal = meal_of(ingredient_);
    const auto layer = [&](Picture foods, double opacity, Blend blend) {
      canvas.draw(foods, game.at_factor(shelf_spot) + Point{0, meal.oven_drop * sf},
                  {.frame = index_of(ingredient_), .scale = 0.9 * meal.oven_scale, .alpha = opacity, .blend = blend});
    };
    // Raw and done pictures are cross-faded: after 4.5 of 18 the raw one has an opacity of 0.75
    // and the done one 0.25. The third layer adds the glow of a finished meal.
    layer(s_oven_food_list_raw, 1 - share_done(), Blend::normal);
    layer(s_oven_food_list_done, share_done(), Blend::normal);
    layer(s_oven_food_list_done, meal_glow_.value, Blend::add);
  }

  void draw_timer(Canvas& canvas) const {
    const Point dial = game.at_factor(dial_spot);
    canvas.draw(s_oven_progress, dial);
    if (stage_ == Stage::working) canvas.fill_sector(dial, 53 * factor, share_done(), {{42, 231, 0}, 0.6});
    // Turns by the share done, so half the time gives -180 degrees. At the end a full turn brings
    // the arrow back to where it began.
    canvas.draw(s_oven_arrow, dial, {.angle = -360 * share_done()});
  }

  void draw_clock(Canvas& canvas) const {
    const Point at = game.at_factor(clock_spot);
    const auto digits = [&](std::string_view text, double opacity) {
      canvas.text(text, at, {.font = f_oven, .scale = 1.3 * sf, .colour = {98, 255, 27}, .alpha = opacity});
    };
    canvas.draw(s_oven_timer, at);
    // Faint zeros lie behind the digits like the unlit parts of a display. The time shown is the
    // record's clock, not the time left to cook.
    digits("00:00", 0.2);
    digits(fmt::format("{:02}:{:02}", record.time_hour, record.time_minute), 1);
  }

  bool switched_on_ = false;  ///< from the start until the door is opened
  double time_elapsed_ = 0;
  double needle_ = 0;  ///< in degrees from the left
  double needle_target_ = 0;
  Pulse warm_light_{.high = 0.1, .rate = 0.001};
  Pulse meal_glow_{.high = 0.6, .rate = 0.02};
};

/// The tutorial bakes bread, and nothing else; until she is fed, the biscuit says so.
bool barred_in_tutorial(const Game& game, Item food) {
  // Bread is barred as well when none is owned. The row then refuses the press instead of opening
  // the offer dialog.
  return !game.tutorial_finished() && (food != Item::bread || !owns(game, food));
}
bool biscuit_waits_for_first_meal(const Game& game, Item food) {
  // Decides only whether the padlock is drawn; refusing the press is up to barred_in_tutorial().
  return food == Item::biscuit && !game.record._tutorial_feed;
}
bool fed_once(const Game& game) { return game.record._tutorial_feed; }

// Its window is lower than the blender's, 667 against 679, and a button may leave it at the top by
// 25 units instead of 15.
constexpr IngredientList meals{.tab = Tab::food,
                               .title = "OVEN FOOD",
                               .title_size = 1,
                               .use_label = "Cook",
                               .window_height = 667,
                               .top_margin = 25,
                               .board = s_oven_gui_panel,
                               .well = s_oven_gui_panel_fill,
                               .track = s_oven_gui_bar,
                               .handle = s_oven_gui_handle,
                               .card = s_oven_gui_frame,
                               .button = s_oven_gui_button,
                               .badge = s_oven_amount_indicator,
                               .items = s_oven_gui_food,
                               .barred = barred_in_tutorial,
                               .shows_bar = biscuit_waits_for_first_meal,
                               .may_scroll = fed_once};

/// A food in the list.
class o_oven_gui_button_gui final : public IngredientRow {
  using IngredientRow::IngredientRow;
};

/// The list of foods.
class o_oven_gui final : public IngredientPanelOf<o_oven_gui_button_gui, meals> {
  using IngredientPanelOf::IngredientPanelOf;
};

void sc_initialise_oven(Game& game) {
  game.record._tutorial_kitchen = true;
  sc_flurry(game, "Entered 'Oven' room");
  game.create<o_oven_temperature>();
  game.create<o_oven_gui>();
  // In 4:3 the open door reaches the lower left corner, and the way back is under the pause button.
  const bool high = game.narrow();
  const Point way_back = high ? high_back_button_spot : Point{243, 1344} * factor;
  // Three cases. Once she has been fed there is a plain way back. With a food on the table, where
  // -1 means none, the hand points to the way back too. Otherwise no back button is made, and
  // pressing the finished meal is what leads to the kitchen.
  if (game.record._tutorial_feed) {
    game.create<o_gui_exit>(way_back);
  } else if (game.record.kitchen_food != -1) {
    // The tutorial's one bread is baked already, and waits on the table.
    game.create<o_gui_exit>(way_back);
    // The hand stands 110 units from the button, to its right or above it, and points at it.
    if (high)
      sc_set_gui_hand(game, way_back + Point{110 * sf, 0}, hand_size, pointing_left);
    else
      sc_set_gui_hand(game, way_back - Point{0, 110 * sf}, hand_size, pointing_down);
  } else {
    // Its finger rests on the first "Cook" button, from the left.
    sc_set_gui_hand(game, game.at_design(1270, 601), hand_size, pointing_right);
  }
}

}  // namespace

// Leaving with a food merely loaded changes nothing, as the stock has not been touched yet.
Place oven_place() {
  return {.folders = {folder_rooms_kitchen_oven},
          .back_to = Room::kitchen,
          .set_up = sc_initialise_oven,
          .leave = settle_machine,
          .quit = give_back_ingredient,
          .backdrop = whole_picture<b_kitchen_oven>,
          .overlays = draw_machine_progress};
}

}  // namespace pemma
