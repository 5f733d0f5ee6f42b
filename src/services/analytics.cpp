/*
 * Queues analytics events until their controller exists, then sends them on to the analytics
 * service. Each event goes through the same queue, early or late, which keeps them in order. The
 * controller also renews the daily reminders at launch, and sends the start-up report later, from
 * its own countdown.
 */
#include "services/analytics.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/controls/timers.h"
#include "services/answers.h"
#include "services/identifiers.h"
#include "services/notifications.h"

namespace pemma {
namespace {

/// By Device; the first is not reported.
constexpr std::array device_names{"",           "Android Phone", "Android Tablet", "iPhone",   "iPhone Retina",
                                  "iPad",       "iPad Retina",   "iPhone 5",       "iPhone 6", "iPhone 6 Plus",
                                  "iOS Unknown"};
constexpr std::array weekday_names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// The start-up report: on what, on which day and at which hour the game is played.
void sc_flurry_alarm0(Game& game) {
  Analytics& analytics = game.services.analytics();
  if (const Device device = game.services.device(); device != Device::other)
    analytics.send_event(fmt::format("Device: {}", device_names.at(static_cast<std::size_t>(device))));
  // Day and hour are in UTC, not in the player's local time.
  const Date now = game.clock.utc();
  analytics.send_event(fmt::format("Played on {}", weekday_names.at(now.weekday)));
  // Turns 24 hours into 12: hour 0 gives 12 am, 12 gives 12 pm and 13 gives 1 pm.
  analytics.send_event(fmt::format("Started at {} {}", (now.hour + 11) % 12 + 1, now.hour < 12 ? "am" : "pm"));
}

void send_held_events(Game& game) {
  // The queue is emptied before the first event goes out, so nothing is sent twice.
  for (const std::string& text : std::exchange(game.held_events, {})) {
    game.services.analytics().send_event(text);
    game.services.analytics().send_web_event("Game Event", text);
  }
}

/// Holds the analytics and the notifications.
class o_flurry : public ServiceController {
 public:
  explicit o_flurry(Game& owner) : ServiceController(owner) {
    // The service must be started before the held events are sent to it.
    game.services.analytics().start(service_identifier(game, "web_analytics_id"),
                                    service_identifier(game, "event_analytics_key"));
    send_held_events(game);
    replace_daily_reminders(game);
  }

  void take_answers() override { answer_arrived_notifications(game); }

  void update() override {
    if (start_up_report_.ran_out(game)) sc_flurry_alarm0(game);
  }

 private:
  // It runs on through a pause, as service controllers update then too.
  Countdown start_up_report_{300};
};

}  // namespace

void sc_flurry(Game& game, std::string_view text) {
  game.held_events.emplace_back(text);
  if (game.exists<o_flurry>()) send_held_events(game);
}

void start_analytics_and_notifications(Game& game) { game.create<o_flurry>(); }

}  // namespace pemma
