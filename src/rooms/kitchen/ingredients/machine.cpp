/*
 * Runs what kitchen machines share: taking an ingredient, starting, handing over the product and
 * refunding. The stage guards each step; the derived machines move it from working to finished.
 * The free functions act on the first machine in the game, and do nothing when there is none.
 */
#include "rooms/kitchen/ingredients/machine.h"

#include "core/controls/taps.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "rooms/kitchen/rooms.h"

namespace pemma {

void KitchenMachine::load(Item item) {
  sc_play_sound(game, stage_ == Stage::empty ? sd_gui_woosh : sd_refusal);
  if (stage_ != Stage::empty) return;
  ingredient_ = item;
  stage_ = Stage::loaded;
  loaded();
}

bool KitchenMachine::offer_button(const Box& area) {
  button_glow_.update(game);
  if (!Usc_clicked(game) || !area.contains(game.input.pointer) || blocked(game, close_up_gate)) return false;
  sc_play_sound(game, sd_click);
  return true;
}

void KitchenMachine::start() {
  stage_ = Stage::working;
  take_item(game, ingredient_);
}

void KitchenMachine::take() {
  settle();
  sc_set_request_reward(game, wish_);
  sc_goto_room(game, Room::kitchen);
}

void KitchenMachine::settle() {
  give_back();
  // At most one of refund and serving applies, as each needs its own stage. The later handed_over
  // stage keeps a second call from serving twice.
  if (stage_ != Stage::finished) return;
  put_on_table();
  stage_ = Stage::handed_over;
}

void KitchenMachine::give_back() {
  // An ingredient merely loaded needs no refund: start() is what takes it from the stock.
  if (stage_ == Stage::working) give_item(game, ingredient_);
}

MachineProduct::MachineProduct(Game& owner, Point at, Picture shown)
    : Object(owner, at, shown), press_(*this, {.gate = close_up_gate}) {}

void MachineProduct::update() {
  if (press_.began()) game.first<KitchenMachine>()->take();
}

void settle_machine(Game& game) {
  if (auto* machine = game.first<KitchenMachine>()) machine->settle();
}

void give_back_ingredient(Game& game) {
  if (auto* machine = game.first<KitchenMachine>()) machine->give_back();
}

void draw_machine_progress(Game& game, Canvas& canvas) {
  if (const auto* machine = game.first<KitchenMachine>()) machine->draw_progress(canvas);
}

}  // namespace pemma
