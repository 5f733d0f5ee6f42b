#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace pemma {

// The world outside the game. Each platform provides these; none may hold up a frame.

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start(std::string_view web_tracking_id, std::string_view event_key) = 0;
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

// The four ad services. As they stand here they never have an ad, which serves a platform that lacks one of them.

class VideoNetwork {
 public:
  static constexpr std::string_view plain = "video";
  static constexpr std::string_view rewarded = "rewardedVideo";

  virtual ~VideoNetwork() = default;
  virtual void start(std::string_view /*game_id*/) {}
  virtual bool ready(std::string_view /*placement*/) const { return false; }
  virtual void show(std::string_view /*placement*/) {}
};

class RewardedNetwork {
 public:
  virtual ~RewardedNetwork() = default;
  virtual void start(std::string_view /*app_id*/, std::string_view /*zone*/, std::string_view /*rewarded_zone*/) {}
  virtual bool has_video() const { return false; }
  virtual void show_video(std::string_view /*zone*/) {}
  virtual bool has_rewarded_video() const { return false; }
  virtual void show_rewarded_video(std::string_view /*zone*/) {}
};

class InterstitialNetwork {
 public:
  virtual ~InterstitialNetwork() = default;
  virtual void start(std::string_view /*app_id*/, std::string_view /*signature*/) {}
  /// True once, when the start has succeeded.
  virtual bool take_started() { return false; }
  virtual void cache_automatically() {}
  virtual void cache(int /*location*/) {}
  virtual bool cached(int /*location*/) const { return false; }
  virtual void show(int /*location*/) {}
};

class BannerService {
 public:
  enum class Size { standard, large };

  virtual ~BannerService() = default;
  virtual void start(std::string_view /*interstitial_unit*/) {}
  virtual void load_interstitial() {}
  virtual bool interstitial_ready() const { return false; }
  virtual void show_interstitial() {}
  /// Answers the banner's width and height. These and its position are in the display's pixels.
  virtual engine::Point add_banner(std::string_view /*unit*/, Size /*size*/) { return {}; }
  virtual void move_banner(engine::Point /*top_left*/) {}
  virtual void remove_banner() {}
  /// True once for each banner that did not load.
  virtual bool take_banner_failure() { return false; }
};

struct AdServices {
  VideoNetwork& video;
  RewardedNetwork& rewarded;
  InterstitialNetwork& interstitial;
  BannerService& banner;
};

enum ShareTarget { btn_share_facebook, btn_share_twitter };

struct Share {
  std::string image_path;
  std::string text;
  ShareTarget target = btn_share_facebook;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Whether the share went out.
  virtual bool launch(const Share& share) = 0;
};

class GameService {
 public:
  virtual ~GameService() = default;
  virtual bool available() const = 0;
  virtual bool signed_in() const = 0;
  virtual void sign_in() = 0;
  /// Posts it as wholly achieved.
  virtual void post_achievement(std::string_view achievement) = 0;
  virtual void post_score(std::string_view leaderboard, int score) = 0;
  virtual void show_leaderboards() = 0;
  virtual void show_achievements() = 0;
};

/// What a game service holds, by identifier.
struct Standings {
  /// Keeps a score if it is its leaderboard's first or best, and says whether it is.
  bool raise(std::string_view leaderboard, int score) {
    const auto [entry, first] = best_scores.emplace(leaderboard, score);
    if (!first && score <= entry->second) return false;
    entry->second = score;
    return true;
  }

  std::map<std::string, int, std::less<>> best_scores;
  std::set<std::string, std::less<>> achievements;
};

/// Services that have no screens of their own ask the game to show one for them.
struct ScreenRequest {
  enum Kind { ad_card, reward_clip, leaderboards, achievements };

  static ScreenRequest for_video(std::string_view placement) {
    return {placement == VideoNetwork::rewarded ? reward_clip : ad_card};
  }

  Kind kind = ad_card;
  Standings standings{};
};

/// Tells how a laptop whose screen folds back is being used. As it stands here it has no support for that.
class ModeSensor {
 public:
  static constexpr double no_support = -1;
  /// The pull of gravity along two of the screen's axes, in g.
  struct Tilt {
    double x = 0;
    double z = 0;
  };

  virtual ~ModeSensor() = default;
  virtual void sc_init_dll() {}
  /// (10, 2) answers `no_support` on any other machine; (1, 2) answers 0 while it is used as a tablet.
  virtual double sc_get_state(double /*a*/, double /*b*/) { return no_support; }
  /// (1, 2) answers 0 when the latest input came from the mouse or the touchpad, and not from a finger.
  virtual double sc_clicked(double /*a*/, double /*b*/) { return 0; }
  virtual Tilt tilt() const { return {}; }
};

enum class Device {
  other,
  android_phone,
  android_tablet,
  iphone,
  iphone_retina,
  ipad,
  ipad_retina,
  iphone_5,
  iphone_6,
  iphone_6_plus,
  unknown_ios,
};

class Services {
 public:
  virtual ~Services() = default;
  virtual Analytics& analytics() = 0;
  virtual Notifications& notifications() = 0;
  virtual Web& web() = 0;
  virtual AdServices ads() = 0;
  virtual ShareSheet& share_sheet() = 0;
  virtual GameService& game_service() = 0;
  virtual ModeSensor& mode_sensor() = 0;
  virtual Device device() const = 0;
  /// The screen asked for since the last call.
  virtual std::optional<ScreenRequest> take_screen_request() = 0;
};

}  // namespace pemma
