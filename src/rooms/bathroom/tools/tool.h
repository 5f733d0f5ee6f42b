#pragma once

#include "assets/sounds.h"
#include "core/controls/drag.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "rooms/bathroom/tools/overlay.h"

namespace pemma {

/// What everything gives way to at the mirror and in the bath.
inline constexpr TapGate washing_gate =
    TapGate::curtain | TapGate::dialog | TapGate::shop | TapGate::level_up | TapGate::old_room_button;

/// The glow of the thing to use next.
inline constexpr Pulse inviting_glow{.high = 0.6, .rate = 0.05};

/// How a tool looks and sounds. Only its picture is needed.
struct ToolKind {
  struct Part {
    Picture picture{};
    Point at{};
  };
  struct Stock {
    Item item;
    Point badge;  ///< in factor units
  };

  Picture picture{};
  Picture held_picture{};
  int held_frame = 0;
  double resting_angle = 0;
  Point grip{};   ///< from the pointer to its origin while it is held
  Part cap{};     ///< stays behind when it is picked up; from its origin, in design units
  Part shadow{};  ///< in the design space
  std::optional<Stock> stock{};
  TapGate gate = washing_gate;
  Sound handling_sound = sd_gui_woosh;
  Sound working_sound = sd_cloth;
};

/// Something that is picked up, rubbed or dropped on its target, and put back. Each time it changes place it fades
/// out of the old one and into the new.
class Tool : public Object, public WashingOverlay {
 public:
  void update() override;
  void draw(Canvas& canvas) override;
  void draw_in_hand(Canvas& canvas) const override;

  bool held() const { return drag_.held(); }
  /// What it shows at home, its cap too, unturned.
  Box resting_box() const;

 protected:
  Tool(Game& owner, Point at, const ToolKind& kind);

  /// Whether the pointer is where a press means this tool.
  virtual bool under_pointer() const;
  /// Answers such a press, with pick_up() or a refusal.
  virtual void reached_for() = 0;
  /// Every frame in the hand.
  virtual void carry() {}
  /// It leaves the hand, let go or finished, and has not moved yet.
  virtual void leaves_hand() {}
  /// Whether it is the thing to use now.
  virtual bool is_due() const { return false; }
  /// Draws it at home. Its glow is the same drawing, added.
  virtual void draw_resting(Canvas& canvas, const Look& look) const;

  void pick_up();
  void put_back();
  void put_back_silently();
  /// Makes its working sound for as long as this is true, and passes that on.
  bool work(bool working);
  /// Unless there is one in stock: offers it for sale, once the tutorial is over, and is true.
  bool out_of(Item item);

  bool fully_shown() const { return alpha >= 1; }
  bool rubbing() const { return drag_.rubbing(); }
  bool in_right_half() const { return pos.x >= game.room_size.x / 2; }
  Point home() const { return drag_.home; }
  /// Due, and the player is not busy with anything else: it glows, and shows its hint.
  bool invites() const;
  /// Whether a hand shows it being carried; its own hint then gives way.
  bool shown_carried() const;
  /// How much of it shows at home.
  double resting_alpha() const { return held() ? 1 - alpha : alpha; }

  Point ghost_at;  ///< where it fades out after it is let go

 private:
  Picture held_picture() const { return kind_.held_picture ? kind_.held_picture : kind_.picture; }

  ToolKind kind_;
  Drag drag_{*this};
  Pulse glow_ = inviting_glow;
  Look ghost_;
};

/// Whether a tool or a hand shower is in use.
bool player_is_busy(const Game& game);
/// Says that a tool has had its one use of this visit.
void refuse_second_use(Game& game);

}  // namespace pemma
