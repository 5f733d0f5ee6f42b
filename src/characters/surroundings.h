#pragma once

#include "core/object.h"

// What the child and the cat need to know of the rooms' props. A prop derives from one of these as a second base.
// Whatever a room draws at the child's place in the depth order (the glass in her hand, the toys, the gift box,
// the car) goes in its Place::with_child.

namespace pemma {

/// A prop whose place and depth they go by: `o_bedroom_bed(Game& owner) : Object(…), ChildsBed(this)`.
struct Landmark {
  explicit Landmark(const Instance* self) : body(*self) {}

  const Instance& body;
};

/// A tired child points at it until it is first used.
struct ChildsBed : Landmark {
  using Landmark::Landmark;
};

/// The child and the cat stand in front of it.
struct BathroomMirror : Landmark {
  using Landmark::Landmark;
};

/// The cat passes in front of it.
struct LivingTable : Landmark {
  using Landmark::Landmark;
};

/// The cat's bowl in the living room or the kitchen.
struct PetBowl : Landmark {
  using Landmark::Landmark;

  double food_scale = 1;  ///< the cat shrinks it as she eats the last portion
  double food_alpha = 0;  ///< the cat sets it to 1 when the last portion is gone, for the bowl to fade out
};

/// A sofa or the bedroom's seat. It shows her jumping and counts the jumps; she resets the count as she lands.
struct JumpingSeat {
  enum class Size { small, large };
  static constexpr int jumps_in_a_bout = 4;

  explicit JumpingSeat(Size which) : seat_size(which) {}

  const Size seat_size;  ///< she comes to a small one by `goto_small_sofa`, to the large one by `goto_sofa`
  int jump_times = 0;
};

/// A meal, a glass of juice or a toast on the kitchen table: the sight of it makes her hungry.
struct TableFood {};

/// The cooked meal, which she eats while her `eat_table_food` is set.
struct TableMeal : TableFood {
  /// Shrinks it by one mouthful.
  virtual void take_bite() = 0;
  /// Marks it eaten, starts its fade, and adds and saves the two dirty dishes.
  virtual void finish_meal() = 0;

 protected:
  ~TableMeal() = default;
};

/// A toy that plays by itself: she stays happy, or keeps laughing, for as long as it is out.
struct PlayingToy {};

/// She stays by the shopping trolley while it is there. The living room creates it while `came_from_shop` is set.
struct ShoppingTrolley {};

/// The park's car. She fades herself out of the park and into the car, and back.
struct RideOnCar {
  bool mounted = false;
  bool disable = false;  ///< the ride is over
  double pemma_alpha = 0;
};

/// Where the car comes from, once she has idled in the park for long enough.
struct CarRoad {
  /// Creates the car beyond the left edge, and starts its sound.
  virtual void send_car() = 0;

 protected:
  ~CarRoad() = default;
};

/// The bedroom's lamp.
struct RoomLight {
  bool dark = false;
};

/// The candy jar, the mop or the cat's ball: the cat's messes cannot be cleaned while it is dragged.
struct Carriable {
  virtual bool carried() const = 0;
  /// A poop can still be tapped away with the mop in hand.
  virtual bool is_mop() const { return false; }

 protected:
  ~Carriable() = default;
};

/// An unseen obstacle that the child and the cat walk round.
class o_path_block : public Object {
 public:
  o_path_block(Game& owner, Point at) : Object(owner, at) {
    solid = true;
    visible = false;
  }

  Box area() const { return Box::around(pos, 16, 16); }
};

inline bool room_is_dark(const Game& game) {
  const auto* light = game.first<RoomLight>();
  return light && light->dark;
}

/// Bubbles do not show in the dark, nor in the close-up of the living room's clock.
inline bool bubbles_are_hidden(const Game& game) { return room_is_dark(game) || (game.view && game.view->left > 0); }

}  // namespace pemma
