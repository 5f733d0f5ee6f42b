/*
 * Loads the record once, when the object is built, and from then on works on that shared record:
 * update() applies the rules, draw_gui() shows the result in layers, and game_ended() settles what
 * is still open and saves it. update() has two gates. The steps before the pause check run even
 * while the game is paused, and the last four also wait until record.paused is clear and the
 * loading room is left. Several steps add a check of their own with blocked() and a TapGate mask,
 * so an open dialog can hold up one step while the others go on.
 */
#include "app/gui_general.h"

#include <cmath>

#include "assets/sounds.h"
#include "characters/characters.h"
#include "characters/hands.h"
#include "core/controls/tap_gate.h"
#include "core/energy.h"
#include "core/needs.h"
#include "core/pause.h"
#include "core/place.h"
#include "core/quality.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/prefetch.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "progression/daily_gift.h"
#include "progression/experience.h"
#include "progression/progression.h"
#include "render/render.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/notifications.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/daily_gift.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/hud.h"
#include "ui/levelup_panel.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

// The first periodic save comes from the timer's starting value of 60 in the header; after each
// save the timer is started again with this longer wait.
constexpr double frames_between_saves = 500;

}  // namespace

o_gui_general::o_gui_general(Game& owner) : MainLoop(owner) {
  // update() makes its own pause check, so the object has to be updated during a pause too, or the
  // steps before that check would stop.
  persistent = updates_while_paused = true;
  on_pause = OnPause::keep;
  depth = layer::hud;

  create_hud(game);
  load_record(game);
  // A fraction of days, so half a day is 0.5; welcome_back() turns it into hours and minutes.
  const double days_away = game.clock.local_days() - record._last_log_time;
  if (!record._can_play) create_sleeping_child(game);
  sc_set_quality(game, quality_high);
  refill_energy_while_closed(game);
  note_first_belongings();
  if (game.tutorial_finished()) welcome_back(days_away);
  record.exp_previous = record.experience_bar = record._experience;
  // Goes by the same flag that brought in the sleeping child above: if she cannot play yet, the
  // bedroom counts as the room she came from.
  record._previous_room = record._can_play ? Room::living : Room::bedroom;

  game.create<o_sound>();
  game.create<o_transition>();
  create_ad_controllers(game);
  create_render_controller(game);
  load_first_sounds(game);
}

// Goes through the whole catalogue at every launch, so things owned for long are passed on again
// along with new ones.
void o_gui_general::note_first_belongings() {
  for (const Item item : all_items())
    if (owns(game, item)) note_first_ownership(game, item);
}

// Reports the time away in the largest unit that reaches one whole, trying days, then hours, then
// minutes. With 0.5 days it logs 0 days and 12 hours and stops; with 0.01 days it logs 0 days, 0
// hours and 14 minutes. New challenges need a full 24 hours, not just a new date.
void o_gui_general::welcome_back(double days_away) {
  const auto report = [&](const std::string& label, double span) {
    // The sign is dropped, so a clock set back by two days counts as two days away. The tolerance
    // lets a span that rounding left a hair short of a whole number count as that number.
    const double whole = std::floor(std::abs(span) + tolerance);
    sc_flurry(game, label + number_text(whole));
    return whole >= 1;
  };
  if (report("Days since last play: ", days_away)) {
    sc_reset_challenges(game);
    sc_challenge_set_new(game);
  } else if (!report("Hours since last play: ", days_away * 24)) {
    report("Minutes since last play: ", days_away * 24 * 60);
  }
  create_edge_buttons(game);
}

void o_gui_general::update() {
  store_when_going_away();
  bob_screen_hand(game);
  if (sc_is_paused(game)) return;

  count_down_to_mom(game);
  sc_refresh_all_stats(game);
  update_top_hud(game);
  wake_child_after_potion(game);
  pay_activity_experience(game);
  pay_request_rewards(game);
  count_down_to_rate_prompt();
  advance_clock();
  pay_completed_challenge(game);
  game.place().update(game);
  drift_needs(game);
  update_experience(game);
  pulse_level_heart(game);
  cool_down_wish();
  if (global_save_timer_.due(game)) {
    global_save_timer_.start(frames_between_saves);
    sc_force_save(game);
  }
  // Nothing in this class starts function_steps_ again, so these services are begun after its
  // first 30 and not on a repeating schedule.
  if (function_steps_.ran_out(game)) {
    start_analytics_and_notifications(game);
    start_daily_gift(game);
  }
  if (record.paused || game.room() == Room::loading) return;

  update_energy(game);
  let_child_wander(game);
  answer_back_key();
  announce_all_unlocked();
}

// In the background she may be ended with no warning, as a tablet ends an app or a hidden page: what is shown is
// stored as she goes, once.
void o_gui_general::store_when_going_away() {
  // Acts on the change from present to away. Both main programs run a single frame with suspended
  // set and then stop running frames until the game is back, so the save cannot be put off to a
  // later one.
  if (game.input.suspended && !away_) sc_force_save(game);
  away_ = game.input.suspended;
}

void o_gui_general::late_update() {
  if (!game.input.held) record.occupied_mouse = false;
}

// A countdown of 0 means that the prompt has been used up, which is why 0 returns early: the
// dialog opens on the step that reaches 0 and not on those after it. Steps in minigames,
// activities and front-end rooms, or under a dialog, do not count.
void o_gui_general::count_down_to_rate_prompt() {
  const Room room = game.room();
  if (!game.tutorial_finished() || record._rated || record.rate_countdown == 0) return;
  if (is_minigame(room) || is_activity(room) || is_front_end(room)) return;
  if (blocked(game, TapGate::any_dialog | TapGate::level_up | TapGate::shop | TapGate::curtain)) return;
  if (approach(record.rate_countdown, 0, 1)) sc_create_gui_dialog_external(game, dlg_rate_us);
}

// A minute of the game takes two seconds.
void o_gui_general::advance_clock() {
  if (is_one_of(game.room(), {Room::logo, Room::intro, Room::loading})) return;
  if (blocked(game, TapGate::any_dialog | TapGate::level_up | TapGate::old_pause_menu)) return;
  // At 0.5 a step, 60 is reached after 120 steps.
  if (!approach(record.time_second, 60, 0.5)) return;
  record.time_second = 0;
  // The minute has to move first, as its wrap to 0 is what carries the hour: 23:59 becomes 0:00.
  // No day is counted here.
  record.time_minute = (record.time_minute + 1) % 60;
  if (record.time_minute == 0) record.time_hour = (record.time_hour + 1) % 24;
}

// The cooldown falls only while no request stands. A request that stands with the cooldown at 0 is
// dropped, and the cooldown is refilled from the default in MiniGames.
void o_gui_general::cool_down_wish() {
  if (record.intro_request == game_none) {
    approach(record.intro_request_cooldown, 0, 1);
  } else if (record.intro_request_cooldown == 0) {
    record.intro_request = game_none;
    record.intro_request_cooldown = MiniGames{}.intro_request_cooldown;
  }
}

void o_gui_general::answer_back_key() {
  constexpr TapGate busy = TapGate::any_dialog | TapGate::shop | TapGate::level_up | TapGate::result_panel |
                           TapGate::inventory | TapGate::screenshot | TapGate::curtain | TapGate::old_pause_menu |
                           TapGate::old_room_button;
  if (!game.input.back_key || blocked(game, busy)) return;
  // Relies on the order of the Room values: rooms before the intro, other than the logo, ignore
  // the key.
  if (game.room() == Room::logo) {
    sc_create_gui_dialog_external(game, dlg_exit_confirm);
  } else if (game.room() >= Room::intro && game.room() != Room::toys) {
    sc_create_pause_panel(game);
  }
}

void o_gui_general::announce_all_unlocked() {
  if (record._unlocked_house || !record.show_unlocked_house) return;
  if (blocked(game, TapGate::any_dialog | TapGate::curtain)) return;
  // Cleared before the dialog opens, so the next frame does not open a second one. Until then the
  // flag keeps the news waiting behind other dialogs and the curtain.
  record.show_unlocked_house = false;
  mark_done(game, record._unlocked_house);
  sc_create_gui_dialog_external(game, dlg_all_unlocked);
  sc_play_sound(game, sd_success);
}

// Later calls paint over earlier ones, so their order is the stacking. The hand has three places:
// over the result panel but under the shop, over the shop in the ordinary case, and over the lower
// dialogs when gui_hand asks for it.
void o_gui_general::draw_gui(Canvas& canvas) {
  sc_draw_gui_general_1(game, canvas);
  game.effects.draw(canvas);
  if (!inventory_veil_is_up(game)) sc_draw_gui_general_2(game, canvas);

  game.place().panel(game, canvas);
  const bool hand_over_results = blocked(game, TapGate::result_panel);
  if (hand_over_results) draw_screen_hand(game, canvas);
  sc_draw_gui_shop_gui(game, canvas);
  // During the tutorial the hand may still point into an open shop; afterwards an open shop hides
  // it.
  const bool hand_hidden = screen_hand_waits(game) || (game.tutorial_finished() && blocked(game, TapGate::shop));
  const bool hand_over_dialogs = record.gui_hand.over_dialogs;
  if (!hand_over_results && !hand_hidden && !hand_over_dialogs) draw_screen_hand(game, canvas);
  sc_draw_gui_general_3(game, canvas);

  if (record.can_draw_panel) draw_dialogs(game, canvas, DialogLayer::under_level_up);
  if (hand_over_dialogs && !hand_hidden) draw_screen_hand(game, canvas);
  sc_draw_levelup_panel(game, canvas);
  if (record.can_draw_panel) draw_dialogs(game, canvas, DialogLayer::over_level_up);
}

void o_gui_general::game_ended() {
  // Once the next room is loading, this one has been settled already.
  if (!game.curtain.load_next) {
    game.place().quit(game);
    sc_check_energy_drain(game);
  }
  pay_open_level_up(game);
  pay_daily_gift(game);
  // Comes after the payments, so that what they add to the record is stored with it.
  sc_force_save(game);
  if (!game.tutorial_finished()) sc_cancel_notification(game, "daily_utc");
}

}  // namespace pemma
