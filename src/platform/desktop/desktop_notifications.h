#pragma once

#include "core/services.h"
#include "engine/storage/storage.h"
#include "platform/desktop/programs.h"

namespace platform {

/// Pending notifications, kept in a file. While the game runs they arrive in the game; from its end to its next
/// launch they are timers of the user's desktop.
class DesktopNotifications : public pemma::Notifications {
 public:
  /// Takes the timers back. What came due in the meantime was the desktop's to show, and is forgotten.
  DesktopNotifications(engine::Storage& storage, const engine::Clock& clock, Programs& programs);
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;
  /// Hands what is pending to the desktop, unless that was done.
  ~DesktopNotifications() override;
  /// Hands what is pending to the desktop now, as the game ends.
  void hand_to_desktop();

  void schedule(const pemma::Notification& notification) override;
  void cancel(std::string_view tag) override;
  std::vector<pemma::Notification> take_arrived(engine::Instant now) override;

 private:
  void store() const;

  engine::Storage& storage_;
  Programs& programs_;
  std::vector<pemma::Notification> pending_;
  bool handed_ = false;
};

}  // namespace platform
