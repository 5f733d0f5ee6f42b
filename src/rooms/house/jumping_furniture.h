#pragma once

#include "characters/surroundings.h"
#include "props/tap_prop.h"

namespace pemma {

class o_pemma;

/// A sofa or a seat. The child fades out where she stands, and it shows her jumping on it four times.
class JumpingFurniture : public TapProp, public JumpingSeat {
 public:
  /// Offsets are in design units from its position.
  struct Design {
    Picture picture;
    Size size;
    Point jumper_offset;
    double jumper_scale;
    Point energy_icon_offset;
    double environment_per_jump;
    double tiredness_per_jump;
    std::string_view event;
    TapGate gives_way_to = TapGate::child;
  };

  JumpingFurniture(Game& owner, Point at, bool& used, const Design& design);

  void update() override;
  void draw(Canvas& canvas) override;

 protected:
  bool takes_taps() const override;
  void tapped() override;
  virtual void bout_began() {}
  /// While true, she does not make her last jump.
  virtual bool keeps_her_jumping() const { return false; }

 private:
  const o_pemma* jumper() const;
  void jump();
  void land();

  const Design& design_;
  double animation_index_ = 0;
  bool played_sound_ = false;
};

/// Whether the pointer is on a sofa or a seat, which takes the tap from whatever stands behind it.
bool is_touching_seat(const Game& game);

}  // namespace pemma
