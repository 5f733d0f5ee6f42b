#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"

namespace pemma {

// The world outside the game. Each platform provides these; none may hold up a frame.

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send_event(std::string_view name) = 0;
  virtual void send_web_event(std::string_view category, std::string_view action) = 0;
};

struct Notification {
  engine::Instant time = 0;
  std::string title;
  std::string message;
  std::string tag;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void schedule(const Notification& notification) = 0;
  virtual void cancel(std::string_view tag) = 0;
  /// Those whose time has come since the last call.
  virtual std::vector<Notification> take_arrived(engine::Instant now) = 0;
};

class Web {
 public:
  virtual ~Web() = default;
  virtual bool online() const = 0;
  /// Opens a web page or a new mail; false when it could not.
  virtual bool open(std::string_view address) = 0;
};

class Services {
 public:
  virtual ~Services() = default;
  virtual Analytics& analytics() = 0;
  virtual Notifications& notifications() = 0;
  virtual Web& web() = 0;
};

}  // namespace pemma
