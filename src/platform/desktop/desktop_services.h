#pragma once

#include "platform/desktop/desktop_notifications.h"
#include "platform/local_services.h"
#include "platform/sdl/ultrabook_library.h"

namespace platform {

/// The outside services on a desktop. Every path of the game can be played, and nothing leaves the computer.
class DesktopServices : public LocalServices, pemma::Web, pemma::ShareSheet {
 public:
  DesktopServices(engine::Storage& storage, const engine::Clock& clock, Programs& programs)
      : LocalServices(storage), programs_(programs), notifications_(storage, clock, programs) {}

  pemma::Notifications& notifications() override { return notifications_; }
  pemma::Web& web() override { return *this; }
  pemma::ShareSheet& share_sheet() override { return *this; }
  pemma::ModeSensor& mode_sensor() override { return mode_sensor_; }
  /// Hands the desktop what it keeps once the game has ended, the pending reminders, for a game that ends before
  /// these services go; their going hands it too.
  void game_ended() { notifications_.hand_to_desktop(); }

 private:
  bool online() const override;
  bool open(std::string_view address) override;
  bool launch(const pemma::Share& share) override;

  Programs& programs_;
  DesktopNotifications notifications_;
  UltrabookLibrary mode_sensor_;
};

}  // namespace platform
