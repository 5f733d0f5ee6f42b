#pragma once

#include "core/controls/glow.h"
#include "core/controls/press.h"
#include "core/object.h"
#include "progression/unlock_effect.h"

namespace pemma {

/// The Singing Bird in its hoop. Once it is bought it sings, and a tap lets it fly over the pool.
class o_pool_bird : public Object, public Padlocked {
 public:
  explicit o_pool_bird(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  void set_free();
  void perch();

  Press press_;
  Glow glow_;
  double sound_steps_ = 0;
};

}  // namespace pemma
