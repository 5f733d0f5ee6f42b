/*
 * Supplies the bunny chair as a small piece of jumping furniture: bunny_chair holds its figures,
 * and the class adds a shadow beneath the chair and two refusals ahead of the base's own answer to
 * a tap.
 */
#include "assets/rooms/house/bedroom.h"
#include "rooms/house/bedroom/furniture.h"
#include "rooms/house/jumping_furniture.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr JumpingFurniture::Design bunny_chair{
    .picture = s_bedroom_seat,
    .size = JumpingSeat::Size::small,
    .jumper_offset = {29, 82},
    .jumper_scale = 0.85,
    .energy_icon_offset = {19, 5},
    .environment_per_jump = 0,
    .tiredness_per_jump = 0.02,
    .event = "Used Bedroom seat",
};

/// The bunny chair, which she may jump on once the tutorial is over.
class o_bedroom_seat : public JumpingFurniture {
 public:
  explicit o_bedroom_seat(Game& owner)
      : JumpingFurniture(owner, owner.at_design(315, 821), owner.record._tutorial_bedroom_seat, bunny_chair) {}

  void draw(Canvas& canvas) override {
    canvas.draw(s_bedroom_seat_shadow, pos);
    JumpingFurniture::draw(canvas);
  }

 private:
  void tapped() override {
    // Energy is checked first, so a player who lacks it during the tutorial gets that refusal and
    // not the tutorial's.
    if (!refuse_without_energy(game) && !refuse_during_tutorial(game)) JumpingFurniture::tapped();
  }
};

}  // namespace

void create_bedroom_seat(Game& game) { game.create<o_bedroom_seat>(); }

}  // namespace pemma
