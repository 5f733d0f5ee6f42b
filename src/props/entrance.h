#pragma once

#include "characters/requests.h"
#include "props/tap_prop.h"

namespace pemma {

/// A prop that leads to another room. Its `tapped()` makes its own refusals, and then calls `enter`.
class Entrance : public TapProp {
 public:
  using TapProp::TapProp;

 protected:
  /// Plays the sound, reports what the child may have asked for, notes the first use and goes there.
  void enter(Room room, Sound sound, Request request = request_none);
  /// One of the two cheers with which an activity is entered.
  Sound cheer() const;
};

/// The picture on a door, of the room behind it.
struct DoorSign {
  Picture picture{};
  Point offset{};  ///< from the door's origin, in design units
  Scale scale{};   ///< without `sf`
  double angle = 0;
};

/// A door with its sign. As it stands it opens to every tap that its rules let through.
class Door : public Entrance {
 public:
  Door(Game& owner, Point at, Picture shown, bool& used, Room leads_to, const DoorSign& sign,
       const PropRules& rules = {.after_tutorial = true});
  void draw(Canvas& canvas) override;

 protected:
  void tapped() override;

 private:
  Room leads_to_;
  DoorSign sign_;
};

}  // namespace pemma
