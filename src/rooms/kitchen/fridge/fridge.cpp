/*
 * Shows the larder's contents on the fridge's shelves and lets the player take a snack to the
 * kitchen. One list fixes the order in which things are made, and with it what lies in front and
 * which of two overlapping things gets a tap. A tapped thing is offered for sale, explained as an
 * ingredient or taken, depending on ownership and tab. The shelves are filled on entry and again
 * whenever the shop closes.
 */
#include "assets/rooms/kitchen/fridge.h"

#include <array>
#include <optional>
#include <string>

#include "assets/fonts.h"
#include "assets/rooms/kitchen/food.h"
#include "characters/requests.h"
#include "core/controls/press.h"
#include "core/controls/taps.h"
#include "core/controls/timers.h"
#include "core/larder.h"
#include "core/object.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "rooms/kitchen/rooms.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/back_button.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

// What stands in front of what, from back to front. A second bottle stands just in front of the first. The things
// are made in this order, and the plays and tests name them by their place in it (`o_fridge_food 16`).
constexpr std::array stacking{Item::cold_sauce,    Item::ketchup_mustard,
                              Item::watermelon,    Item::orange,
                              Item::pineapple,     Item::pear,
                              Item::banana,        Item::strawberry,
                              Item::kiwi,          Item::grapes,
                              Item::tomato,        Item::carrot,
                              Item::peach,         Item::apple,
                              Item::roasted_pork,  Item::bread,
                              Item::fried_chicken, Item::biscuit,
                              Item::sausage,       Item::fish,
                              Item::pork,          Item::pie,
                              Item::pizza,         Item::fillet,
                              Item::rice,          Item::roasted_pig,
                              Item::orange_juice,  Item::lime_juice,
                              Item::hot_sauce,     Item::milk,
                              Item::fizzy_drink,   Item::tomato_juice,
                              Item::honey,         Item::marmalade,
                              Item::nectar};

/// Where the larder keeps an item on the shelves.
struct Stowed {
  Shelf shelf;
  // Filled for refreshments alone, and there only if the larder gives a second place.
  std::optional<Point> second_bottle;
};

// Searches the three larder tables in turn and returns nothing for an item in none of them. It is
// constexpr so that the check below can run at compile time.
constexpr std::optional<Stowed> stowed(Item item) {
  for (const Food& row : foods)
    if (row.item == item) return Stowed{row.shelf, {}};
  for (const Fruit& row : fruits)
    if (row.snack.item == item) return Stowed{row.shelf, {}};
  for (const Refreshment& row : refreshments)
    if (row.snack.item == item) return Stowed{row.shelf, row.second_bottle};
  return {};
}

// Equal counts, a known place for each entry and no entry twice: together these mean that no
// larder item is left out, as long as the larder lists each item once.
constexpr bool stacks_each_once() {
  if (stacking.size() != foods.size() + fruits.size() + refreshments.size()) return false;
  for (std::size_t i = 0; i < stacking.size(); ++i) {
    if (!stowed(stacking.at(i))) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (stacking.at(j) == stacking.at(i)) return false;
  }
  return true;
}
static_assert(stacks_each_once(), "the shelves stack every fruit, food and refreshment once");

/// Fruits and raw foods are centred in a cell that starts at their point; bottles and jars stand on theirs.
Point position_of(const Game& game, Item item, const Shelf& shelf) {
  const Point at = game.at_factor(shelf.at);
  const Tab tab = tab_of(item);
  if (tab == Tab::refreshments) return at;
  const Point cell = (tab == Tab::fruits ? Point{356, 309} : Point{302, 270}) * sf;
  const Point size = game.library.box(shelf.picture).size();
  const double share = shelf.centring;
  // With a share of 1 the picture is centred in its cell: at sf = 1 a fruit of 200 by 200 moves by
  // (356 - 200) / 2 = 78 and (309 - 200) / 2 = 54.5. With a share of 0 the cell drops out and the
  // picture moves back by half its size.
  return at - size * ((1 - share) / 2) + (cell - size * (2 - share)) * (share / 2);
}

/// Something on a shelf: in colour while it is owned, and otherwise frosted over and for sale.
class o_fridge_food : public Object {
 public:
  o_fridge_food(Game& owner, Item item, const Shelf& shelf)
      : Object(owner, position_of(owner, item, shelf), shelf.picture), item_(item) {}

  void update() override {
    if (press_.released_inside(Usc_clicked(game) && is_front_most())) act();
  }

  void draw(Canvas& canvas) override {
    // Ownership is read at each drawing, so a bought thing gains its colour without being made
    // again. While pressed, even an unowned thing shows in full colour.
    if (!owns(game, item_) && !press_.down()) return draw_frosted(canvas);
    canvas.draw(picture, pos);
    if (press_.down()) draw_highlight(canvas, 0.2);
  }

 private:
  void draw_frosted(Canvas& canvas) const {
    constexpr Colour frost{205, 230, 255};
    // Three layers: the grey picture, its own colours at 0.45, and a pale blue silhouette at 0.45
    // on top.
    canvas.draw(picture, pos, {.filter = Filter::grey});
    canvas.draw(picture, pos, {.alpha = 0.45});
    canvas.draw(picture, pos, {.tint = frost, .alpha = 0.45, .filter = Filter::silhouette});
  }

  // Things made later have higher ids and stand further forward, so one with a higher id under the
  // same press wins the tap.
  bool is_front_most() const {
    for (const o_fridge_food& other : game.each<o_fridge_food>())
      if (other.id() > id() && other.press_.inside()) return false;
    return true;
  }

  // The offer comes first, so what follows deals with owned things. Those of the food tab are not
  // eaten raw but lead to a dialog; fruits and refreshments are taken.
  void act() {
    if (offer_unless_owned(game, item_)) return;
    if (tab_of(item_) == Tab::food) return show_how_to_make();
    sc_play_sound(game, sd_refusal);
    sc_set_request_reward(game, request_fridge);
    take_item(game, item_);
    // Written and saved before the room changes, so that the record tells which snack was taken.
    record.fridge_sprite_index = snack_number(item_);
    save_now(game, record.fridge_sprite_index);
    sc_goto_room(game, Room::kitchen);
  }

  void show_how_to_make() {
    sc_flurry(game, "Tried to feed raw meat");
    sc_create_gui_dialog_external(game, dlg_how_to_make,
                                  {.item = item_, .picture = s_raw_food, .frame = index_of(item_)});
  }

  Item item_;
  Press press_{*this, {.gate = close_up_gate | TapGate::hud, .slide_off_cancels = true}};
};

void sc_fridge_spawn_all_food(Game& game) {
  // Clears the shelves first, since this also runs after a visit to the shop and would otherwise
  // double everything.
  game.destroy_all<o_fridge_food>();
  for (const Item item : stacking) {
    // Needs no test for an empty result: the static_assert proves that each entry of the list has
    // a place.
    const Stowed place = *stowed(item);
    game.create<o_fridge_food>(item, place.shelf);
    // A second bottle appears from two owned upwards. It is made right after the first and so
    // stands in front of it.
    if (place.second_bottle && owned(game, item) > 1)
      game.create<o_fridge_food>(item, Shelf{place.shelf.picture, *place.second_bottle, place.shelf.centring});
  }
}

/// The fridge's door and racks, and its thermometer, which climbs while the door stands open.
class o_fridge : public Object, public ShowsStock {
 public:
  // A lower depth is further forward, which puts the door and racks over the food.
  explicit o_fridge(Game& owner) : Object(owner) { depth = -1; }

  void update() override {
    constexpr int warmest = 5;
    // Climbs from 1 to 5 in four ticks, one for each 530 counted. At the warmest the test stops
    // early and the counter rests.
    if (degrees_ == warmest || !every(game, steps_, 530)) return;
    ++degrees_;
    sc_play_sound(game, sd_fridge_tick);
  }

  void draw(Canvas& canvas) override {
    for (const Picture part : {s_fridge_door, s_fridge_shelf1, s_fridge_shelf2, s_fridge_shelf3})
      canvas.draw(part, at_design(0, 0));
    canvas.text(std::to_string(degrees_) + " ° C", at_factor(918, 294),
                {.font = f_main, .scale = sf, .colour = {160, 240, 255}});
  }

  // Buying may have brought a second bottle, and that is decided only when the shelves are filled.
  void shop_closed() override { sc_fridge_spawn_all_food(game); }

 private:
  int degrees_ = 1;
  double steps_ = 0;
};

void sc_initialise_fridge(Game& game) {
  sc_flurry(game, "Entered 'Fridge' room");
  // In 4:3 the fridge stands nearer the left edge, and the button keeps to the cupboard beside it.
  game.create<o_gui_exit>(game.narrow() ? Point{110 * sf, back_button_spot.y} : back_button_spot);
  sc_fridge_spawn_all_food(game);
  game.create<o_fridge>();
}

}  // namespace

Place fridge_place() {
  // Two folders, because the food pictures are kept apart from those of the fridge.
  return {.folders = {folder_rooms_kitchen_fridge, folder_rooms_kitchen_food},
          .back_to = Room::kitchen,
          .set_up = sc_initialise_fridge,
          .behind_backdrop = window_view<s_land_fridge, 0, 0, 473, 247>,
          .backdrop = whole_picture<b_kitchen_fridge>};
}

}  // namespace pemma
