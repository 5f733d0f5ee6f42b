#pragma once

#include "rooms/bathroom/mirror/mirror_pemma.h"

namespace pemma {

/// Something on a tooth. It moves with her head, and shows while her mouth is open.
class OnTooth : public Object {
 public:
  /// `offset` is from her origin, with her head upright.
  OnTooth(const o_mirror_pemma& her, Point offset, Picture shown);

  void update() override;
  bool wants_draw() const override { return Object::wants_draw() && child.idle(); }

 protected:
  const o_mirror_pemma& child;
  const Point from_origin;
};

/// The froth that brushing leaves.
class o_mirror_toothpaste : public OnTooth {
 public:
  o_mirror_toothpaste(Game& owner, const o_mirror_pemma& her, Point offset);

  void update() override;
};

/// A speck to brush away. Clean teeth have some too, unseen.
class o_mirror_dirt : public OnTooth {
 public:
  o_mirror_dirt(Game& owner, const o_mirror_pemma& her, const Record::ToothMark& mark);

  void draw(Canvas& canvas) override;

  /// One frame under the moving brush.
  void scrub();
  double dirt_left() const;

  double glow = 0;  ///< the brush lights it up, to show where to go

 private:
  bool frothed_ = false;
};

/// Shows the specks that she had last time, and as many new ones as she has earned by eating.
void lay_out_teeth_dirt(const o_mirror_pemma& child);

}  // namespace pemma
