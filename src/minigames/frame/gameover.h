#pragma once

#include "core/controls/panel_motion.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "ui/dialogs/sharing.h"

namespace pemma {

class o_games_init;

/// The result panel, which freezes the room, counts the play's coins into the purse and awards the trophy.
class o_gameover : public Object, public Blocker, public SharedResults {
 public:
  o_gameover(Game& owner, const o_games_init& play);

  void created() override;
  void update() override;
  void share_failed() override { motion_.reset(); }
  void sc_draw_gameover_panel(Canvas& canvas) const;

  const PanelMotion& motion() const { return motion_; }
  int coins_counted() const { return stars_; }
  /// How brightly the rate and share buttons are lit.
  double flash() const { return flash_.value; }

 private:
  void flash_buttons();
  void grow();
  bool points_at_the_way_out() const;
  void post_results();
  void count_coins();
  void draw_figures(Canvas& canvas) const;

  const o_games_init& play_;
  PanelMotion motion_;
  int stars_ = 0;
  bool posted_ = false;
  bool achieved_ = false;  ///< the trophy's cheer is still to come
  Countdown flash_cooldown_{45};
  Pulse flash_{.high = 0.5, .rate = 0.05};
  int flash_turns_ = 0;
};

/// The way out of a finished game.
void sc_exit_minigame(Game& game);

}  // namespace pemma
