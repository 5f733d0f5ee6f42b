#pragma once

#include "characters/requests.h"
#include "core/catalog.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The oven or the blender: it makes one thing a visit, from one ingredient, for the kitchen table.
class KitchenMachine : public Object {
 public:
  /// `wish` is what the child may have asked for.
  KitchenMachine(Game& owner, Point at, Picture shown, Request wish) : Object(owner, at, shown), wish_(wish) {}

  /// Puts an ingredient in, unless there is one already. It leaves the stock only when the machine is started.
  void load(Item item);
  /// Takes what was made to the kitchen.
  void take();
  /// When the room is left: what is finished goes to the table, and what is not gives its ingredient back.
  void settle();
  /// When the game ends here: what is at work gives its ingredient back, and what is finished is not served.
  void give_back();

  virtual void draw_progress(Canvas& canvas) const = 0;

 protected:
  enum class Stage { empty, loaded, working, finished, handed_over };

  virtual void loaded() = 0;
  virtual void put_on_table() = 0;

  /// Lets a button glow. True when it is pressed, and then it clicks.
  bool offer_button(const Box& area);
  void start();

  Stage stage_ = Stage::empty;
  Item ingredient_{};
  Pulse button_glow_{.low = 0.2, .high = 0.7, .rate = 0.05, .value = 0};

 private:
  Request wish_;
};

/// The finished meal or glass, which a press takes to the kitchen.
class MachineProduct : public Object {
 public:
  MachineProduct(Game& owner, Point at, Picture shown);
  void update() override;

 private:
  Press press_;
};

// A Place's steps.
void settle_machine(Game& game);
void give_back_ingredient(Game& game);
void draw_machine_progress(Game& game, Canvas& canvas);

}  // namespace pemma
