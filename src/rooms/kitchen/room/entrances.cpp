/*
 * Turns taps on the kitchen's fixtures into visits to other rooms, and draws those fixtures. Each
 * tapped() here runs its refusals first and returns at the first that applies, so enter() is
 * reached with nothing standing in the way. The refusals read the saved record: tutorial flags,
 * glass slots and the fridge item waiting on the table. The constructors pass the base class the
 * record flag and the tap rules of the entrance.
 */
#include "rooms/kitchen/room/entrances.h"

#include <algorithm>

#include "assets/rooms/house/signs.h"
#include "assets/rooms/kitchen/room.h"
#include "characters/hands.h"
#include "core/badges.h"
#include "economy/stock.h"
#include "rooms/kitchen/room/appliances.h"
#include "rooms/kitchen/room/table.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

Sound KitchenEntrance::voice_line() const { return game.random.pick({sd_kitchen_cheer1, sd_kitchen_cheer2}); }

o_kitchen_sink::o_kitchen_sink(Game& owner, Point at)
    : KitchenEntrance(owner, at, s_kitchen_sink, owner.record._tutorial_kitchen_sink) {}

void o_kitchen_sink::update() {
  TapProp::update();
  // The count is compared first, so the fade runs only while plates have been added. When it ends,
  // the new count becomes the settled one and the alpha returns to 0, ready for the next plates to
  // start invisible.
  if (record.dish_number > starting_dish_number_ && approach(new_dish_alpha_, 1, 0.05)) {
    starting_dish_number_ = record.dish_number;
    new_dish_alpha_ = 0;
  }
}

void o_kitchen_sink::tapped() {
  if (record._tutorial_request_park && !game.tutorial_finished()) return;
  // Until she can play, the sink opens with an empty Sound instead of one of her lines.
  enter(Room::sink, record._can_play ? voice_line() : Sound{}, request_wash_dishes);
}

void o_kitchen_sink::draw(Canvas& canvas) {
  TapProp::draw(canvas);
  const Point first{-94, 15};
  // Plates are stacked by index, each 7 to the right and 1 lower: plate 3 lies at (-73, 18) before
  // scaling. With 2 settled plates and a dish_number of 4, plates 0 and 1 are opaque while 2 and 3
  // share the fading alpha.
  for (int plate = 0; plate < record.dish_number; ++plate) {
    canvas.draw(
        s_kitchen_dish, pos + (first + Point{7, 1} * plate) * sf,
        {.angle = -3 * sf, .tint = {223, 223, 223}, .alpha = plate < starting_dish_number_ ? 1 : new_dish_alpha_});
  }
  if (!takes_taps()) draw_padlock(canvas, pos, padlock_size);
  sc_draw_unlock_effect(game, canvas, *this);
}

o_kitchen_oven::o_kitchen_oven(Game& owner, Point at)
    : KitchenEntrance(owner, at, s_kitchen_oven, owner.record._tutorial_kitchen_oven) {
  // furnish() builds the oven before lead_tutorial() marks _tutorial_kitchen, so this hand waits
  // for a later visit than the one that introduces the oven.
  if (record._tutorial_kitchen && !record._tutorial_oven && !game.tutorial_finished())
    sc_set_gui_hand(game, at_design(767, 376), 0.6, pointing_down);
}

void o_kitchen_oven::tapped() {
  // Before the first feeding the tutorial check is skipped, since the oven is then the way to the
  // first meal. Waiting food refuses the tap at either stage.
  if ((record._tutorial_feed && refuse_during_tutorial(game)) || refuse_while_food_waits(game)) return;
  mark_hint_taken(game, "b_oven");
  enter(Room::oven, voice_line(), request_oven);
}

void o_kitchen_oven::draw(Canvas& canvas) {
  draw_self(canvas);
  // The door goes between the stove and its glow, so the glow is drawn over both.
  canvas.draw(s_kitchen_oven_door, at_factor(1096, 835));
  draw_glow(canvas);
  sc_draw_unlock_effect(game, canvas, *this);
}

o_kitchen_juice_maker::o_kitchen_juice_maker(Game& owner, Point at)
    : KitchenEntrance(owner, at, s_kitchen_juice_maker, owner.record._tutorial_kitchen_juice,
                      {.gives_way_to = TapGate::child, .after_tutorial = true}) {}

void o_kitchen_juice_maker::tapped() {
  if (offer_unless_owned(game, Item::juicer)) return;
  // A slot holding -1 is free. With {0, 2, -1} the count is 1 and the juicer opens; with {0, 2, 1}
  // it is 0 and she is told to wait.
  if (std::ranges::count(record.kitchen_glass, -1) == 0)
    return tell_player(game, "You can only have 3 glasses#of juice at a time!");
  enter(Room::juice, voice_line(), request_juice);
}

std::optional<Padlock> o_kitchen_juice_maker::padlock_for(Item item) const {
  return padlock_if(item == Item::juicer, {pos, appliance_padlock_size});
}

void o_kitchen_juice_maker::draw(Canvas& canvas) {
  draw_appliance(*this, canvas, Item::juicer, s_kitchen_juice_maker_locked);
}

o_kitchen_fridge::o_kitchen_fridge(Game& owner, Point at)
    : KitchenEntrance(owner, at, s_kitchen_fridge, owner.record._tutorial_fridge,
                      {.gives_way_to = TapGate::child | TapGate::hud | TapGate::edge_buttons}) {}

void o_kitchen_fridge::tapped() {
  if (refuse_during_tutorial(game)) return;
  // An index of 0 is already a snack; a negative one means that the table has none.
  if (record.fridge_sprite_index >= 0)
    return tell_player(game, "You must first serve the#fridge item that is already#on top of the table!");
  enter(Room::fridge, voice_line(), request_fridge);
}

void o_kitchen_fridge::draw(Canvas& canvas) {
  TapProp::draw(canvas);
  if (!game.tutorial_finished()) draw_padlock(canvas, pos + Point{0, sf}, 0.9);
}

o_kitchen_door_living::o_kitchen_door_living(Game& owner, Point at)
    : Door(owner, at, owner.narrow() ? s_kitchen_door_living_narrow : s_kitchen_door_living,
           owner.record._tutorial_door_kitchen_to_living, Room::living,
           owner.narrow() ? DoorSign{.picture = s_gui_door_living, .offset = {56, 211}, .scale = {0.64, 0.96}}
                          : DoorSign{.picture = s_gui_door_living, .offset = {95, 213}},
           {.gives_way_to = TapGate::hud | TapGate::edge_buttons, .highlight = 0.3, .after_tutorial = true}) {}

}  // namespace pemma
