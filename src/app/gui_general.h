#pragma once

#include "core/controls/timers.h"
#include "core/main_loop.h"

namespace pemma {

/// The keeper of the record: loads it, creates the other lasting objects, runs the game's rules every frame in
/// one fixed order, and draws everything that lies over the room.
class o_gui_general : public MainLoop {
 public:
  explicit o_gui_general(Game& owner);

  void update() override;
  void late_update() override;
  void draw_gui(Canvas& canvas) override;
  void game_ended() override;

 private:
  void note_first_belongings();
  void welcome_back(double days_away);

  void count_down_to_rate_prompt();
  void advance_clock();
  void cool_down_wish();
  void answer_back_key();
  void announce_all_unlocked();
  void store_when_going_away();

  Countdown global_save_timer_{60};
  Countdown function_steps_{30};
  bool away_ = false;  ///< in the background at the last frame
};

}  // namespace pemma
