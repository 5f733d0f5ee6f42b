#pragma once

#include <algorithm>
#include <functional>

#include "services/services.h"

namespace pemma {

/// Outside services that answer as they are told to, and remember what they were asked.
class ScriptedServices : public Services, Analytics, Notifications, Web {
 public:
  Analytics& analytics() override { return *this; }
  Notifications& notifications() override { return *this; }
  Web& web() override { return *this; }

  bool network_on = false;
  bool ads_ready = false;

  std::function<void(std::string_view)> on_event;
  std::function<void(const Notification&)> on_notification;
  std::vector<std::string> events;
  std::vector<Notification> pending;
  std::vector<std::string> opened;

 private:
  void send_event(std::string_view name) override {
    events.emplace_back(name);
    if (on_event) on_event(name);
  }
  void send_web_event(std::string_view /*category*/, std::string_view /*action*/) override {}

  void schedule(const Notification& notification) override {
    pending.push_back(notification);
    if (on_notification) on_notification(notification);
  }
  void cancel(std::string_view tag) override {
    std::erase_if(pending, [&](const Notification& waiting) { return waiting.tag == tag; });
  }
  std::vector<Notification> take_arrived(engine::Instant now) override {
    const auto later = std::ranges::stable_partition(pending, [&](const auto& waiting) { return waiting.time <= now; });
    std::vector<Notification> arrived(pending.begin(), later.begin());
    pending.erase(pending.begin(), later.begin());
    return arrived;
  }

  bool online() const override { return network_on; }
  bool open(std::string_view address) override {
    opened.emplace_back(address);
    return true;
  }
};

}  // namespace pemma
