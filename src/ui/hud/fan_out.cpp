/*
 * Drops the quick-use items in a column from the inventory button and draws them back into it.
 * FanOut counts the items that are out and spaces the drops, while sc_gui_inventory_behavior()
 * flies an item home and reports it through item_returned(). The veil behind them follows open_
 * through the record's inventory_alpha_value.
 */
#include "ui/hud/fan_out.h"

#include <algorithm>

#include "core/veil.h"
#include "flow/sound.h"
#include "ui/bag/quick_use.h"
#include "ui/hud/button_general.h"
#include "ui/hud/inventory.h"

namespace pemma {
namespace {

/// From the button down. The lowest drops first.
constexpr std::array column{Item::happiness_potion, Item::energy_potion, Item::lollipop, Item::balloons};

constexpr double gap = 36 * sf;
constexpr double item_speed = 20 * sf;
constexpr int frames_between_drops = 10;
constexpr double full_veil = 0.6;
constexpr double swollen = 1.1 * sf;

FanOut* fan_out_of(const Game& game) {
  auto* button = find_hud_button(game, HudButton::inventory);
  return button ? &button->fan_out() : nullptr;
}

void resize(Object& object, double target, double rate) {
  // Only x is approached and y copies it, so the object keeps its proportions.
  object.game.approach(object.scale.x, target, rate);
  object.scale.y = object.scale.x;
}

}  // namespace

void FanOut::close() {
  // Leaves the wait before the next drop as it is; put_away() also clears it, so that the next
  // opening drops at once.
  open_ = false;
  for (auto& item : game_.each<o_gui_inventory>()) item.flying_back = true;
}

void FanOut::put_away() {
  close();
  spawn_steps_ = 0;
}

void FanOut::reset() {
  open_ = false;
  items_spawned_ = spawn_steps_ = 0;
  game_.record.inventory_alpha_value = 0;
}

void FanOut::item_returned() {
  // Held at 0, in case an item comes home after reset() has cleared the count.
  items_spawned_ = std::max(0, items_spawned_ - 1);
  button_.scale = swollen;
}

void FanOut::update() {
  game_.approach(game_.record.inventory_alpha_value, open_ ? full_veil : 0, 0.05);
  if (open_) sc_spawn_inventory();
  if (button_.scale.x > sf) resize(button_, sf, 0.01 * sf);
}

// The drops and the fall go by frames, however long those take.
void FanOut::sc_spawn_inventory() {
  // The tutorial may open it again before the last column is back in.
  for (const auto& item : game_.each<o_gui_inventory>())
    if (item.flying_back) return;

  // The wait is counted down only while items are missing. Set to 10, it fails ten checks and lets
  // the next item drop on the eleventh update.
  if (items_spawned_ < std::ssize(column) && spawn_steps_-- <= 0) sc_create_inventory_item();
  for (auto& item : game_.each<o_gui_inventory>()) {
    const double line = stop_line(item.item);
    if (step_towards(item.pos.y, line, item_speed)) item.destination_y = line;
  }
}

void FanOut::sc_create_inventory_item() {
  ++items_spawned_;
  // Relies on the count being raised already: the first item takes index 4 - 1 = 3, the lowest in
  // the column.
  create_quick_use_item(game_, column.at(column.size() - items_spawned_), button_.pos).visible = false;
  spawn_steps_ = frames_between_drops;
  button_.scale = swollen;
}

double FanOut::stop_line(Item item) const {
  // Adds up heights and gaps from the button down: the lollipop stops below it by three heights,
  // both potions' and its own, plus three gaps.
  double line = button_.pos.y;
  for (const Item above : column) {
    line += game_.library.height(quick_use_picture(above)) * sf + gap;
    if (above == item) break;
  }
  return line;
}

void FanOut::draw(Canvas& canvas) const {
  if (inventory_veil_is_up(game_)) {
    sc_draw_gui_general_2(game_, canvas);
    draw_veil(game_, canvas, game_.record.inventory_alpha_value);
  }
  for (auto& item : game_.each<o_gui_inventory>()) item.draw_gui(canvas);
}

bool inventory_veil_is_up(const Game& game) { return game.record.inventory_alpha_value > 0; }

void open_inventory(Game& game) {
  if (FanOut* fan_out = fan_out_of(game)) fan_out->open();
}

void close_inventory(Game& game) {
  if (FanOut* fan_out = fan_out_of(game)) fan_out->close();
}

void sc_gui_inventory_behavior(o_gui_inventory& item) {
  Game& game = item.game;
  if (!item.flying_back) {
    if (!item.pressed()) resize(item, sf, 0.05 * sf);
    return;
  }

  const bool home = game.approach(item.pos.y, item.start_y, item_speed);
  // Shrinks only over the last one and a half heights of the way, so that it vanishes into the
  // button.
  if (item.pos.y - item.start_y <= 1.5 * game.library.height(item.picture) * sf) resize(item, 0, 0.1 * sf);
  if (!home) return;
  sc_play_sound(game, sd_gui_woosh);
  item.destroy();
  if (FanOut* fan_out = fan_out_of(game)) fan_out->item_returned();
}

}  // namespace pemma
