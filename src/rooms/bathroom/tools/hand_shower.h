#pragma once

#include "characters/hands.h"
#include "core/controls/press.h"
#include "rooms/bathroom/tools/eyes.h"
#include "rooms/bathroom/tools/tool.h"

namespace pemma {

/// What sets one room's hand shower apart from the other's.
struct ShowerKind {
  /// The hint passes down across the child in a second, to the right and to the left in turn. In the design space.
  struct Sweep {
    double rightwards_from, leftwards_from, across;
    double top, fades_from, bottom;
  };

  Picture shower, icon;
  Sweep sweep;
};

/// The round button out of which the hand shower is pulled.
class ShowerButton : public Object {
 public:
  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;

  /// It stays pressed for as long as the shower is out.
  bool pressed() const { return press_.down(); }

  const ShowerKind kind;

 protected:
  ShowerButton(Game& owner, Point at, const ShowerKind& shower, TapGate gate);

  /// Whether there is foam to rinse off now.
  virtual bool is_due() const = 0;
  /// Answers a press, by making a HandShower or not.
  virtual void reached_for() = 0;
  virtual bool dimmed() const;

 private:
  bool invites() const { return is_due() && !player_is_busy(game); }
  void draw_face(Canvas& canvas, const Look& look) const;
  void draw_hint(Canvas& canvas) const;
  void draw_carried(Canvas& canvas, const Carried& carried) const;

  Press press_;
  Pulse glow_ = inviting_glow;
  double hint_frames_ = 0;
};

/// Follows the pointer and sprays towards the child. Let go, it flies back into its button.
class HandShower : public Object, public WashingOverlay {
 public:
  void update() override;
  void draw_in_hand(Canvas& canvas) const override;

 protected:
  HandShower(const ShowerButton& button, const Object& child, Eyes& eyes);

  virtual bool over_eyes() const = 0;
  /// Every frame, in the hand or not.
  virtual void rinse() = 0;

  bool spraying() const { return spraying_; }
  void let_go();

 private:
  void follow_pointer();
  void fly_back();

  const ShowerButton& button_;
  const Object& child_;
  Eyes& eyes_;
  bool spraying_ = true;
  double stream_frame_ = 0;
};

}  // namespace pemma
