/*
 * Runs the life of an item on the table: fading in, being picked up, carried, dropped, and then
 * either served or put back. update() is the state machine, driven by used_up_, the drag and
 * alpha, while serve(), picked_up() and done_with() let the kinds of food add their part. One
 * alpha serves as a cross-fade between the item on the table and the one in the hand, so picking
 * up and putting back both restart it at 0.
 */
#include "rooms/kitchen/room/table_item.h"

#include "assets/rooms/kitchen/room.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/controls/taps.h"
#include "core/save.h"
#include "flow/sound.h"
#include "progression/challenges.h"
#include "rooms/kitchen/dishes.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/rest.h"

namespace pemma {
namespace {

bool has_her_mouth_full(const o_pemma& her) {
  return is_one_of(her.state, {pemma_state_eat, pemma_state_eat_big, pemma_state_drink});
}

bool takes_food_at(const o_pemma& her, Point pointer) {
  Box above_her_feet = her.touch_box();
  // The lower edge is raised to 100 * sf above her position, so food dropped at her feet does not
  // count as given.
  above_her_feet.bottom = her.pos.y - 100 * sf;
  return above_her_feet.contains(pointer) && !her.disabled && !her.sleepy() && !has_her_mouth_full(her);
}

}  // namespace

TableItem::TableItem(Game& owner, Point at, Picture shown, bool& used) : Object(owner, at, shown), glow_(*this, used) {
  // Hidden from the ordinary drawing of objects, because the table draws its items itself, in
  // layers.
  visible = false;
}

void TableItem::update() {
  if (used_up_) {
    // The item stays, invisible, until done_with() agrees, as a meal is still needed while she
    // eats it.
    if (approach(alpha, 0, 0.05) && done_with()) destroy();
    return;
  }
  if (approach(alpha, 1, appearing_ ? 0.15 : 0.1)) appearing_ = false;
  if (drag_.held()) {
    if (drag_.update() == Drag::Event::dropped) drop();
    return;
  }
  drag_.last = pos;
  glow_.update();
  // It can be picked up only when fully faded in, so not while it is still returning to its place.
  if (alpha == 1 && drag_.reached_for(carried_offset(game, *this))) reach();
}

void TableItem::reach() {
  Usc_disable_click(game);
  const auto* her = game.first<o_pemma>();
  if (!her || her->asleep()) {
    // The order decides the answer: an absent or sleeping child brings up the request for rest, a
    // full mouth is passed over silently, and tiredness is mentioned only after that.
    ask_for_rest(game);
  } else if (has_her_mouth_full(*her)) {
    return;
  } else if (her->sleepy()) {
    sc_create_energy_dialog(game);
  } else {
    drag_.grab();
    alpha = 0;
    glow_.mark_used();
    sc_play_sound(game, sd_gui_woosh);
    picked_up();
  }
}

void TableItem::drop() {
  sc_play_sound(game, sd_gui_woosh);
  auto* her = game.first<o_pemma>();
  if (!her || !takes_food_at(*her, game.input.pointer)) return put_back();
  count_food_eaten(game);
  // Must be set before serve(), because a meal with servings left clears it again there.
  used_up_ = true;
  serve(*her);
}

void TableItem::put_back() {
  drag_.put_back();
  alpha = 0;
}

void TableItem::leave_plates(int count) {
  // The sound depends on what add_dirty_plates() returns, but the dish and dirt counts are saved
  // either way.
  if (add_dirty_plates(game, count)) sc_play_sound(game, sd_dish);
  save_now(game, record.dish_number, record.dish_dirt, record.dirt_number);
}

void TableItem::draw_plate_at(Canvas& canvas, Point design_spot, double size) const {
  // The plate stays opaque while its item is carried or put back, and fades only with an item that
  // is appearing or used up.
  canvas.draw(s_kitchen_table_dish, game.at_design(design_spot),
              {.scale = size, .alpha = used_up_ || appearing_ ? alpha : 1});
}

void TableItem::draw_on_table(Canvas& canvas) const {
  if (drag_.held()) return draw_resting(canvas, drag_.home, 1 - alpha);
  draw_resting(canvas, pos, alpha);
  glow_.draw(canvas);
  // While an item returns, the carried copy fades out as the resting one fades in: at alpha 0.3
  // they show at 0.7 and 0.3.
  if (alpha < 1 && !used_up_ && !appearing_) draw_carried(canvas, drag_.last, 1 - alpha);
}

void TableItem::draw_in_hand(Canvas& canvas) const {
  if (drag_.held()) return draw_carried(canvas, pos, alpha);
  // What the hand shows being carried to her.
  const auto carried = carried_by_hand(game, *this);
  if (carried && carried->alpha > 0) draw_carried(canvas, pos + carried->offset, carried->alpha * alpha);
}

void TableItem::draw_carried(Canvas& canvas, Point at, double opacity) const {
  canvas.draw(picture, at, {.angle = angle, .alpha = opacity});
}

}  // namespace pemma
