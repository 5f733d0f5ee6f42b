#include "assets/rooms/house/living.h"
#include "assets/rooms/house/signs.h"
#include "characters/hands.h"
#include "progression/padlock.h"
#include "props/entrance.h"
#include "rooms/house/jumping_furniture.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr DoorSign back_wall_sign(Picture picture) { return {picture, {80, 92}}; }
constexpr DoorSign side_wall_sign(Picture picture) { return {picture, {43, 92}, {0.8, 0.9}}; }

/// One of the four doors. Their feet stand behind the sofas, which take the taps there.
class LivingDoor : public Door {
 public:
  LivingDoor(Game& owner, Point spot, Picture shown, bool& used, Room leads_to, const DoorSign& sign,
             TapGate gives_way_to = TapGate::none)
      : Door(owner, owner.at_factor(spot), shown, used, leads_to, sign,
             {.gives_way_to = TapGate::child | gives_way_to, .highlight = 0.3}) {
    depth = house_layer::on_wall;
  }

 protected:
  virtual bool stays_shut() { return refuse_during_tutorial(game); }

 private:
  bool takes_taps() const override { return !is_touching_seat(game); }
  void tapped() override {
    if (!stays_shut()) Door::tapped();
  }
};

/// The one door that the tutorial uses: it opens as soon as she has asked for food.
class o_living_door_kitchen : public LivingDoor {
 public:
  explicit o_living_door_kitchen(Game& owner)
      : LivingDoor(owner, {690, 335}, s_living_door_kitchen, owner.record._tutorial_door_living_to_kitchen,
                   Room::kitchen, side_wall_sign(s_gui_door_kitchen)) {
    if (!record._tutorial_feed && record._tutorial_small_sofa && !game.tutorial_finished())
      sc_create_tutorial_hand(game, at_design(525, 303), 0.6, pointing_down, sc_get_tutorial_value(game, "b_sofa"));
  }

 private:
  bool stays_shut() override { return !record._tutorial_request_kitchen; }
};

/// The left door of the back wall.
class o_living_door_bathroom : public LivingDoor {
 public:
  explicit o_living_door_bathroom(Game& owner)
      : LivingDoor(owner, {888, 362}, s_living_door_bathroom, owner.record._tutorial_door_living_to_bathroom,
                   Room::bathroom, back_wall_sign(s_gui_door_bathroom)) {}
};

/// The right door of the back wall, which gives way to the HUD.
class o_living_door_bedroom : public LivingDoor {
 public:
  explicit o_living_door_bedroom(Game& owner)
      : LivingDoor(owner, {1732, 353}, s_living_door_bedroom, owner.record._tutorial_door_living_to_bedroom,
                   Room::bedroom, back_wall_sign(s_gui_door_bedroom), TapGate::hud) {}
};

/// It wears a padlock until the pool is bought.
class o_living_door_pool : public LivingDoor, public Padlocked {
 public:
  explicit o_living_door_pool(Game& owner)
      : LivingDoor(owner, {2034, 323}, s_living_door_pool, owner.record._tutorial_door_living_to_pool, Room::pool,
                   side_wall_sign(s_gui_door_pool), TapGate::hud | TapGate::edge_buttons) {}

  void draw(Canvas& canvas) override {
    picture = is_unlocked(game, Item::swimming_pool) ? s_living_door_pool : s_living_door_pool_locked;
    Door::draw(canvas);
    draw_padlock_of(*this, Item::swimming_pool, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == Item::swimming_pool, {at_design(1442, 420), 0.6});
  }

 private:
  bool stays_shut() override { return refuse_during_tutorial(game) || offer_unless_owned(game, Item::swimming_pool); }
};

/// The television set on the wall, which leads to the TV room once it is bought.
class o_living_tv_object : public Entrance, public Padlocked {
  static constexpr double narrow_size = 0.85;
  static double narrow_shift(const Game& game) { return game.narrow() ? 55 : 0; }

 public:
  explicit o_living_tv_object(Game& owner)
      : Entrance(owner, owner.at_factor(351, 496) + Point{narrow_shift(owner) * sf, 0}, s_living_tv,
                 owner.record._tutorial_living_tv, {.highlight = 0.5}) {
    depth = house_layer::on_wall;
    // The 4:3 layout sees the wall from 240 on, so there the set is a little smaller, between its edge and the door.
    if (game.narrow()) scale = scale * narrow_size;
  }

  void draw(Canvas& canvas) override {
    picture = is_unlocked(game, Item::educational_tv) ? s_living_tv : s_living_tv_locked;
    Entrance::draw(canvas);
    draw_padlock_of(*this, Item::educational_tv, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == Item::educational_tv, {pos + Point{34, -28} * (sf * scale.y), {-0.7, 0.7}});
  }

 private:
  void tapped() override {
    if (refuse_during_tutorial(game) || offer_unless_owned(game, Item::educational_tv)) return;
    enter(Room::tv, record._can_play ? cheer() : Sound{}, request_tv);
  }
};

}  // namespace

void create_living_doors(Game& game) {
  game.create<o_living_door_kitchen>();
  game.create<o_living_door_bathroom>();
  game.create<o_living_door_bedroom>();
  game.create<o_living_door_pool>();
}

void create_tv_set(Game& game) { game.create<o_living_tv_object>(); }

}  // namespace pemma
