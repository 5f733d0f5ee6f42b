#include "assets/rooms/kitchen/fridge.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/fonts.h"
#include "assets/rooms/kitchen/food.h"
#include "characters/requests.h"
#include "core/controls/press.h"
#include "core/controls/taps.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "rooms/kitchen/menu.h"
#include "rooms/kitchen/rooms.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/back_button.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

struct ShelfPlace {
  Item item;
  Picture picture;
  Point at;  ///< in factor units
  double centring = 1;
  bool second_bottle = false;  ///< there only while more than one is owned
};

// From back to front.
constexpr std::array<ShelfPlace, 38> shelves{{
    {Item::cold_sauce, s_fridge_cold_sauce, {962, 471}},
    {Item::ketchup_mustard, s_fridge_ketchup_mustard, {1311, 491}},
    {Item::watermelon, s_fridge_watermelon, {889, 691}, 0.4},
    {Item::orange, s_fridge_orange, {1021, 726}, 0.3},
    {Item::pineapple, s_fridge_pineapple, {1232, 657}, 0.4},
    {Item::pear, s_fridge_pear, {1228, 478}, 0.3},
    {Item::banana, s_fridge_banana, {886, 488}, 0.3},
    {Item::strawberry, s_fridge_strawberry, {1094, 739}, 0.3},
    {Item::kiwi, s_fridge_kiwi, {1007, 486}, 0.3},
    {Item::grapes, s_fridge_grapes, {1183, 725}, 0.3},
    {Item::tomato, s_fridge_tomato, {1088, 485}, 0.3},
    {Item::carrot, s_fridge_carrot, {1159, 494}, 0.3},
    {Item::peach, s_fridge_peach, {949, 499}, 0.3},
    {Item::apple, s_fridge_apple, {1257, 735}, 0.3},
    {Item::roasted_pork, s_fridge_roasted_pork, {872, 1136}, 0.5},
    {Item::bread, s_fridge_bread, {1324, 1055}, 0.2},
    {Item::fried_chicken, s_fridge_fried_chicken, {921, 1143}, 0.5},
    {Item::biscuit, s_fridge_biscuit, {1247, 1059}, 0.2},
    {Item::sausage, s_fridge_sausage, {1017, 1152}, 0.5},
    {Item::fish, s_fridge_fish, {961, 1155}, 0.5},
    {Item::pork, s_fridge_pork, {1216, 1175}, 0.5},
    {Item::pie, s_fridge_pie, {1134, 1041}, 0.3},
    {Item::pizza, s_fridge_pizza, {1018, 1039}, 0.3},
    {Item::fillet, s_fridge_fillet, {883, 1171}, 0.5},
    {Item::rice, s_fridge_rice, {874, 1002}, 0.4},
    {Item::roasted_pig, s_fridge_roasted_pig, {1087, 1169}, 0.5},
    {Item::orange_juice, s_fridge_orange_juice, {1561, 503}},
    {Item::lime_juice, s_fridge_lime_juice, {1635, 518}},
    {Item::hot_sauce, s_fridge_hot_sauce, {1836, 559}},
    {Item::milk, s_fridge_milk, {1566, 781}},
    {Item::milk, s_fridge_milk, {1644, 804}, 1, true},
    {Item::fizzy_drink, s_fridge_fizzy_drink, {1795, 873}},
    {Item::fizzy_drink, s_fridge_fizzy_drink, {1879, 898}, 1, true},
    {Item::tomato_juice, s_fridge_tomato_juice, {1551, 1137}},
    {Item::tomato_juice, s_fridge_tomato_juice, {1625, 1177}, 1, true},
    {Item::honey, s_fridge_honey, {1710, 1256}},
    {Item::marmalade, s_fridge_marmalade, {1792, 1301}},
    {Item::nectar, s_fridge_nectar, {1871, 1338}},
}};

// The frames of `s_raw_food`.
constexpr std::array raw_foods{Item::bread,  Item::fried_chicken, Item::biscuit,     Item::fish,
                               Item::pork,   Item::pie,           Item::roasted_pig, Item::pizza,
                               Item::fillet, Item::rice,          Item::sausage,     Item::roasted_pork};

/// Fruits and raw foods are centred in a cell that starts at their point; bottles and jars stand on theirs.
Point position_of(const Game& game, const ShelfPlace& place) {
  const Point at = game.at_factor(place.at);
  const Tab tab = tab_of(place.item);
  if (tab == Tab::refreshments) return at;
  const Point cell = (tab == Tab::fruits ? Point{356, 309} : Point{302, 270}) * sf;
  const Point size = game.library.box(place.picture).size();
  const double share = place.centring;
  return at - size * ((1 - share) / 2) + (cell - size * (2 - share)) * (share / 2);
}

/// Something on a shelf: in colour while it is owned, and otherwise frosted over and for sale.
class o_fridge_food : public Object {
 public:
  o_fridge_food(Game& owner, const ShelfPlace& place)
      : Object(owner, position_of(owner, place), place.picture), item_(place.item) {}

  void update() override {
    if (press_.released_inside(Usc_clicked(game) && is_front_most())) act();
  }

  void draw(Canvas& canvas) override {
    if (!owns(game, item_) && !press_.down()) return draw_frosted(canvas);
    canvas.draw(picture, pos);
    if (press_.down()) draw_highlight(canvas, 0.2);
  }

 private:
  void draw_frosted(Canvas& canvas) const {
    constexpr Colour frost{205, 230, 255};
    canvas.draw(picture, pos, {.filter = Filter::grey});
    canvas.draw(picture, pos, {.alpha = 0.45});
    canvas.draw(picture, pos, {.tint = frost, .alpha = 0.45, .filter = Filter::silhouette});
  }

  bool is_front_most() const {
    for (const o_fridge_food& other : game.each<o_fridge_food>())
      if (other.id() > id() && other.press_.inside()) return false;
    return true;
  }

  void act() {
    if (offer_unless_owned(game, item_)) return;
    if (tab_of(item_) == Tab::food) return show_how_to_make();
    sc_play_sound(game, sd_refusal);
    sc_set_request_reward(game, request_fridge);
    take_item(game, item_);
    record.fridge_sprite_index = snack_number(item_);
    save_now(game, record.fridge_sprite_index);
    sc_goto_room(game, Room::kitchen);
  }

  void show_how_to_make() {
    const auto raw = static_cast<int>(std::ranges::find(raw_foods, item_) - raw_foods.begin());
    sc_flurry(game, "Tried to feed raw meat");
    sc_create_gui_dialog_external(game, dlg_how_to_make, {.item = item_, .picture = s_raw_food, .frame = raw});
  }

  Item item_;
  Press press_{*this, {.gate = close_up_gate | TapGate::hud, .slide_off_cancels = true}};
};

void sc_fridge_spawn_all_food(Game& game) {
  game.destroy_all<o_fridge_food>();
  for (const ShelfPlace& place : shelves)
    if (!place.second_bottle || owned(game, place.item) > 1) game.create<o_fridge_food>(place);
}

/// The fridge's door and racks, and its thermometer, which climbs while the door stands open.
class o_fridge : public Object, public ShowsStock {
 public:
  explicit o_fridge(Game& owner) : Object(owner) { depth = -1; }

  void update() override {
    constexpr int warmest = 5;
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
  return {.folders = {folder_rooms_kitchen_fridge, folder_rooms_kitchen_food},
          .back_to = Room::kitchen,
          .set_up = sc_initialise_fridge,
          .behind_backdrop = window_view<s_land_fridge, 0, 0, 473, 247>,
          .backdrop = whole_picture<b_kitchen_fridge>};
}

}  // namespace pemma
