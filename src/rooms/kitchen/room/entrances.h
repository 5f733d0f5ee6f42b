#pragma once

#include "progression/unlock_effect.h"
#include "props/entrance.h"

namespace pemma {

/// The way to one of the kitchen's close-ups.
class KitchenEntrance : public Entrance {
 public:
  using Entrance::Entrance;

 protected:
  /// One of the child's two lines on her way there.
  Sound voice_line() const;
};

/// The sink, with the dirty plates standing in it.
class o_kitchen_sink : public KitchenEntrance {
 public:
  static constexpr double padlock_size = 0.85;

  o_kitchen_sink(Game& owner, Point at);
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  bool takes_taps() const override { return record._tutorial_part2_sleep; }
  void tapped() override;

  int starting_dish_number_ = record.dish_number;
  double new_dish_alpha_ = 0;  ///< of the plates that have come since
};

/// The stove.
class o_kitchen_oven : public KitchenEntrance {
 public:
  o_kitchen_oven(Game& owner, Point at);
  void draw(Canvas& canvas) override;

 private:
  void tapped() override;
};

/// The juicer on the worktop, which has to be bought.
class o_kitchen_juice_maker : public KitchenEntrance, public Padlocked {
 public:
  o_kitchen_juice_maker(Game& owner, Point at);
  void draw(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  void tapped() override;
};

/// The fridge.
class o_kitchen_fridge : public KitchenEntrance {
 public:
  o_kitchen_fridge(Game& owner, Point at);
  void draw(Canvas& canvas) override;

 private:
  void tapped() override;
};

/// The door to the living room.
class o_kitchen_door_living : public Door {
 public:
  o_kitchen_door_living(Game& owner, Point at);
};

}  // namespace pemma
