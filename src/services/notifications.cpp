/*
 * Schedules the notifications that call the player back, and acts on those that have arrived. Each
 * has a tag, and cancelling by tag before scheduling keeps a new one from standing beside its
 * predecessor.
 */
#include "services/notifications.h"

#include <array>
#include <cmath>

#include "core/energy.h"
#include "core/game.h"
#include "core/save.h"

namespace pemma {
namespace {

// The last one is only for a child who has the cat.
constexpr std::array wake_up_messages{
    "Hey, come back and let's play together!",
    "I am hungry, can you feed me some delicious food?",
    "Let's play some basketball together!",
    "It is really hot here, I would love some ice cream!",
    "Hey, let's do some math together!",
    "Wow, that dress in the wardrobe looks amazing!",
    "It is the perfect day to go for shopping!",
    "Hey, want to come to the Park with me?",
    "Let's pop some balloons together!",
    "I want this toy from the Toy Crane, can you help me?",
    "The Cat needs to eat, can you take care of her?",
};

constexpr std::array<std::string_view, 5> reminder_texts{
    "Hey, let's play together!",     "Can you take me to the park?",         "This ice cream looks really nice!",
    "Let's watch some TV together!", "The weather is perfect for swimming!",
};

/// Reminds tomorrow at `hour` and the minutes and seconds of now, by the local clock, also on the night the clocks
/// change. Who plays in the two hours before it is reminded at her own time instead.
void remind_tomorrow(Game& game, std::string_view tag, int hour, std::string_view text) {
  // Shifted by the offset, so that utc_date() gives the local calendar day and time.
  const Instant local_now = game.clock.now() + game.clock.utc_offset();
  const Date now = utc_date(local_now);
  const int hours_to_go = hour - now.hour;
  // Adding a day to midnight in UTC, where no clock change interferes, also carries over the end
  // of a month: 31 January becomes 1 February.
  Date due = utc_date(utc_instant({.year = now.year, .month = now.month, .day = now.day}) + seconds_per_day);
  // For hour 15, a launch at 14:20 reminds at 14:20 tomorrow, while one at 10:20 or 16:20 reminds
  // at 15:20.
  due.hour = hours_to_go >= 0 && hours_to_go <= 2 ? now.hour : hour;
  due.minute = now.minute;
  due.second = now.second;
  // Date is filled in whole seconds here, so the fraction is added back to the result.
  const double part_of_a_second = local_now - std::floor(local_now);
  sc_cancel_notification(game, tag);
  sc_create_notification(game, {.time = game.clock.local_instant(due) + part_of_a_second,
                                .title = "It has been a while since you played with Pemma!",
                                .message = std::string(text),
                                .tag = std::string(tag)});
}

}  // namespace

void sc_create_notification(Game& game, const Notification& notification) {
  game.services.notifications().schedule(notification);
}

void sc_cancel_notification(Game& game, std::string_view tag) { game.services.notifications().cancel(tag); }

void schedule_wake_up(Game& game) {
  const bool has_cat = game.record.stock(Item::cat).owned > 0;
  // The highest index that may be drawn: of the 11 messages, 10 with the cat and 9 without her,
  // which leaves out the last.
  const int last_message = static_cast<int>(wake_up_messages.size()) - (has_cat ? 1 : 2);
  sc_cancel_notification(game, "woke_up");
  sc_create_notification(game, {.time = game.clock.now() + seconds_to_refill,
                                .title = "Pemma just woke up!",
                                .message = wake_up_messages.at(game.random.whole(0, last_message)),
                                .tag = "woke_up"});
}

void replace_daily_reminders(Game& game) {
  const std::string_view first = game.random.pick(reminder_texts);
  // Starting out equal makes the loop draw at least once; it ends because the texts differ from
  // one another.
  std::string_view second = first;
  while (second == first) second = game.random.pick(reminder_texts);
  // The two tags must differ, or scheduling the second reminder would cancel the first.
  remind_tomorrow(game, "daily_reminder", 15, first);
  remind_tomorrow(game, "daily_reminder2", 21, second);
}

void answer_arrived_notifications(Game& game) {
  // Arrivals with other tags, such as the daily reminders, are taken too but need no answer.
  for (const Notification& arrived : game.services.notifications().take_arrived(game.clock.now())) {
    if (arrived.tag == "weekly_reward") {
      sc_save_variable_ini(game, "notification", "times", game.save.read("notification", "times", 0) + 1);
    } else if (arrived.tag == "woke_up" && game.tutorial_finished()) {
      // The tutorial needs her asleep until she is given the potion.
      wake_up_rested(game);
    }
  }
}

}  // namespace pemma
