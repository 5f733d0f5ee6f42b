/*
 * Keeps one lasting object that first counts the day and later shows the gift. When its countdown
 * runs out, update asks sc_spawn_daily_reward whether a gift is due; late_update then holds that
 * answer until the screen is free. The two steps share due_, so a gift can wait through any number
 * of frames.
 */
#include "ui/dialogs/daily_gift.h"

#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "core/pause.h"
#include "progression/daily_gift.h"
#include "services/notifications.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// Lasts the whole run, and no pause stops it.
class o_daily_gift : public Object {
 public:
  explicit o_daily_gift(Game& owner) : Object(owner) {
    persistent = updates_while_paused = true;
    on_pause = OnPause::keep;
    visible = false;
  }

  void update() override {
    if (!check_.ran_out(game)) return;
    due_ = sc_spawn_daily_reward(game, game.clock.local().weekday);
    sc_cancel_notification(game, "daily_utc");
  }

  void late_update() override {
    if (!due_ || record._demo2in1 || !screen_is_free()) return;
    // Cleared before the dialog opens, so the gift is shown once and not again after it closes.
    due_ = false;
    sc_pause_game(game);
    sc_create_daily_reward_dialog(game);
  }

 private:
  bool screen_is_free() const {
    constexpr TapGate panels = TapGate::any_dialog | TapGate::level_up | TapGate::result_panel | TapGate::shop;
    // The first test relies on the order of the Room enumeration: Room::info and the rooms before
    // it never show the gift. A game already paused makes it wait too.
    return game.room() > Room::info && game.room() != Room::intro && !blocked(game, panels) && !sc_is_paused(game);
  }

  Countdown check_{6};
  bool due_ = false;
};

}  // namespace

void start_daily_gift(Game& game) { game.create<o_daily_gift>(); }

}  // namespace pemma
