/*
 * Runs the juice room, where a fruit from the list is blended and poured into a glass. The machine
 * is loaded by a list row, and its button takes the fruit from the stock and starts the work.
 * Blending and pouring are both parts of the working stage, told apart by pouring_. When the
 * pouring ends, a product object appears whose press leads to the kitchen. Handing over writes the
 * drink into the first free glass of the record.
 */
#include "assets/rooms/kitchen/juice.h"

#include <algorithm>

#include "core/energy.h"
#include "core/larder.h"
#include "core/save.h"
#include "flow/sound.h"
#include "rooms/kitchen/ingredients/machine.h"
#include "rooms/kitchen/ingredients/panel.h"
#include "rooms/kitchen/rooms.h"
#include "services/analytics.h"
#include "ui/hud/activity_bar.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

// Counted down one step an update, so blending lasts 180 updates before the jug runs out.
constexpr double blending_frames = 180;
constexpr double picture_pace = 1.0 / 3;

/// The full glass's straw and bubbles.
class o_juice : public MachineProduct {
 public:
  explicit o_juice(Game& owner) : MachineProduct(owner, owner.at_factor(916, 1112), s_juice_full) {
    on_pause = OnPause::restore;
    animation_speed = picture_pace;
    visible = false;  // the blender draws it, between the juice and the glass
  }
};

/// The blender, with the glass under its spout.
class o_juice_machine : public KitchenMachine {
 public:
  explicit o_juice_machine(Game& owner)
      : KitchenMachine(owner, owner.at_factor(1019, 1035), s_juice_machine, request_juice) {}

  void update() override {
    // Relative to the blender's position, which is added at the test below.
    constexpr Box button{-335 * sf, 80 * sf, -268 * sf, 179 * sf};
    if (stage_ == Stage::loaded) {
      if (offer_button(button + pos)) switch_on();
    } else if (stage_ == Stage::working) {
      pouring_ ? pour() : blend();
    } else if (stage_ != Stage::empty) {
      // Reached when the glass is finished and also once it is handed over.
      glass_glow_.update(game);
    }
  }

  void draw(Canvas& canvas) override {
    // Drawn from back to front: the juice must lie over the blender, the straw and bubbles over
    // the juice, and the glass front over them all.
    draw_self(canvas);
    if (pouring_) draw_juice(canvas);
    if (const auto* full = game.first<o_juice>()) full->draw_self(canvas);
    canvas.draw(s_juice_glass_front, at_factor(1009, 1273));
    if (stage_ == Stage::loaded)
      canvas.draw(s_juice_button, pos + Point{-296, 124} * sf, {.alpha = button_glow_.value, .blend = Blend::add});
  }

  void draw_progress(Canvas& canvas) const override {
    // The bar goes when the count reaches 180, although the stage stays working until the pouring
    // is over.
    if (stage_ != Stage::working || steps_ >= blending_frames) return;
    sc_draw_activity_progress(game, canvas, {.label = "Blender", .current = steps_, .max = blending_frames},
                              bar_at_bottom(game, pos.x));
  }

 private:
  void loaded() override { mark_done(game, record._tutorial_juice); }

  void switch_on() {
    // Takes the fruit out of the stock; from here until the glass is full, leaving gives it back.
    start();
    sc_enable_energy_drain(game);
    const int fruit = index_of(ingredient_);
    // Noted only when the fruit is the challenge's target; other fruits leave the record as it
    // was.
    if (fruit == record._challenge[challenge_juice].target) record.juice_made_id = fruit;
  }

  void blend() {
    keep_playing(game, sd_blender);
    // For the first 180 updates the jug's frame swings with whirl_. After that the frame runs on
    // to the last one, and only then is it reset and the pouring begun.
    if (!approach(steps_, blending_frames, 1)) {
      whirl_.update(game);
      frame = whirl_.value;
    } else if (approach(frame, frames() - 1, picture_pace)) {
      frame = 0;
      pouring_ = true;
      sc_stop_sound(game, sd_blender);
    }
  }

  // The stream's lower end falls into the glass; then its upper end follows, while the glass fills.
  void pour() {
    keep_playing(game, sd_pouring_drink);
    // Falling takes about 20 updates. The glass then fills in about 20 while the upper end needs
    // about 25, so the glass is full before the stream has gone: roughly 45 updates in all.
    if (stream_bottom_ < 1) {
      approach(stream_bottom_, 1, 1.0 / 20);
      return;
    }
    approach(level_, 1, 1.0 / 20);
    if (!approach(stream_top_, 1, 1.0 / 25)) return;
    stage_ = Stage::finished;
    sc_stop_sound(game, sd_pouring_drink);
    // Created only now, so there is nothing to press while the juice still runs.
    game.create<o_juice>();
  }

  void put_on_table() override {
    // -1 marks a free glass. When none is free the record stays unchanged, yet settle() still
    // counts the juice as handed over.
    const auto free = std::ranges::find(record.kitchen_glass, -1);
    if (free == record.kitchen_glass.end()) return;
    *free = juice_colour(ingredient_);
    // The two arrays run in parallel: one holds the colour, the other the fruit at the same place.
    record.kitchen_glass_index.at(free - record.kitchen_glass.begin()) = index_of(ingredient_);
  }

  void draw_juice(Canvas& canvas) const {
    const GlassFill colour = juice_colour(ingredient_);
    // Draws the part of a picture between two shares of its height, at the place it has in the
    // whole picture. An empty band draws nothing.
    const auto band = [&](Picture shown, Point corner, double from, double to) {
      const Point size = game.library.box(shown).size();
      if (from < to)
        canvas.draw_part(shown, {0, size.y * from, size.x, size.y * to}, corner + Point{0, size.y * from},
                         {.frame = colour});
    };
    const Point glass = at_factor(915, 1109);
    band(s_juice_stream, at_factor(980, 1045), stream_top_, stream_bottom_);
    // The fill grows from the bottom: at a level of 0.25 the band runs from 0.75 to 1, the lowest
    // quarter.
    band(s_juice_fill, glass, 1 - level_, 1);
    canvas.draw(s_juice_fill, glass, {.frame = colour, .alpha = glass_glow_.value, .blend = Blend::add});
  }

  double steps_ = 0;
  Pulse whirl_{.low = 2, .high = 8, .rate = picture_pace, .value = 0};  ///< the frames of the spinning jug
  bool pouring_ = false;
  // Shares of their pictures' heights.
  double stream_top_ = 0;
  double stream_bottom_ = 0;
  double level_ = 0;
  Pulse glass_glow_{.high = 0.5, .rate = 0.02};
};

// Without the three optional rules no fruit is barred, no row shows a bar for the tutorial, and
// the list can be scrolled from the start.
constexpr IngredientList juices{.tab = Tab::fruits,
                                .title = "FRUITS & VEGETABLES",
                                .title_size = 0.65,
                                .use_label = "Blend",
                                .window_height = 679,
                                .top_margin = 15,
                                .board = s_juice_gui_panel,
                                .well = s_juice_gui_panel_fill,
                                .track = s_juice_gui_bar,
                                .handle = s_juice_gui_handle,
                                .card = s_juice_gui_frame,
                                .button = s_juice_gui_button,
                                .badge = s_juice_amount_indicator,
                                .items = s_juice_gui_fruit};

/// A fruit in the list.
class o_juice_gui_button_gui final : public IngredientRow {
  using IngredientRow::IngredientRow;
};

/// The list of fruits.
class o_juice_gui_handle final : public IngredientPanelOf<o_juice_gui_button_gui, juices> {
  using IngredientPanelOf::IngredientPanelOf;
};

// The 4:3 layout sees the worktop from 240 on: there the honey jar is a smaller one, tucked in beside the blender.
void draw_worktop(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_kitchen_juice);
  if (game.narrow())
    canvas.draw(s_juice_honey_jar, game.at_design(282, 940), {.scale = 0.9});
  else
    canvas.draw(s_juice_honey_jar, game.at_design(225, 940));
}

void sc_initialise_juice(Game& game) {
  sc_flurry(game, "Entered 'Juice Maker' room");
  // The list's rows look up this machine when pressed, so the room needs both.
  game.create<o_juice_machine>();
  game.create<o_gui_exit>(high_back_button_spot);
  game.create<o_juice_gui_handle>();
}

}  // namespace

// The leave and quit steps find the machine by its base class, which is why the oven's room can
// use the same ones.
Place juice_place() {
  return {.folders = {folder_rooms_kitchen_juice},
          .back_to = Room::kitchen,
          .set_up = sc_initialise_juice,
          .leave = settle_machine,
          .quit = give_back_ingredient,
          .behind_backdrop = window_view<s_land_juice, 0, 0, 1145, 364>,
          .backdrop = draw_worktop,
          .overlays = draw_machine_progress};
}

}  // namespace pemma
