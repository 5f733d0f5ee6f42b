#pragma once

#include "platform/local_services.h"

namespace platform {

/// The outside services in a browser: links open in a new tab, a picture is shared through the browser, and
/// reminders come only while the game is open, since a page cannot wake a tablet.
class WebServices : public LocalServices, pemma::Web, pemma::ShareSheet, pemma::Notifications {
 public:
  explicit WebServices(engine::Storage& storage) : LocalServices(storage) {}

  pemma::Notifications& notifications() override { return *this; }
  pemma::Web& web() override { return *this; }
  pemma::ShareSheet& share_sheet() override { return *this; }
  pemma::ModeSensor& mode_sensor() override { return no_mode_sensor_; }

 private:
  bool online() const override;
  bool open(std::string_view address) override;
  bool launch(const pemma::Share& share) override;
  void schedule(const pemma::Notification& notification) override;
  void cancel(std::string_view tag) override;
  std::vector<pemma::Notification> take_arrived(engine::Instant now) override;

  std::vector<pemma::Notification> pending_;
  pemma::ModeSensor no_mode_sensor_;
};

}  // namespace platform
