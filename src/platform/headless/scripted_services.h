/*
 * Answers for the outside services with a single object: public flags set the answers, and public
 * lists keep what was asked. Most accessors hand out the object itself as the wanted interface,
 * while three ad networks and the mode sensor are nested members with flags of their own. Videos
 * and game service lists go through put_on_screen, which notes the name and, when screens_on is
 * set, leaves a request that take_screen_request hands out once.
 */
#pragma once

#include <functional>
#include <utility>

#include "core/services.h"
#include "platform/pending_notifications.h"

namespace pemma {

/// Outside services that answer as they are told to, and remember what they were asked.
class ScriptedServices : public Services, Analytics, Notifications, Web, VideoNetwork, ShareSheet, GameService {
 public:
  // The interfaces are private bases, so outside code reaches them through these accessors and not
  // by converting the object.
  Analytics& analytics() override { return *this; }
  Notifications& notifications() override { return *this; }
  Web& web() override { return *this; }
  AdServices ads() override { return {*this, rewarded_network, interstitial_network, banner_service}; }
  ShareSheet& share_sheet() override { return *this; }
  GameService& game_service() override { return *this; }
  ModeSensor& mode_sensor() override { return convertible; }
  Device device() const override { return device_kind; }
  // Empties the request as it is read, so a second call returns nothing until another screen is
  // asked for.
  std::optional<ScreenRequest> take_screen_request() override { return std::exchange(request_, std::nullopt); }

  bool network_on = false;
  bool ads_ready = false;   ///< the video network has both its kinds of video
  bool screens_on = false;  ///< the game is asked to show the videos and the lists, as on the desktop
  bool has_share_app = true;
  bool has_game_service = true;
  bool player_signed_in = false;
  Device device_kind = Device::other;

  std::function<void(std::string_view)> on_event;
  std::function<void(const Notification&)> on_notification;
  std::vector<std::string> events;
  std::vector<std::string> web_events;  ///< "category: action"
  std::vector<Notification> pending;
  std::vector<std::string> opened;
  // The three ad networks below write here through references, so the list keeps the order of
  // calls across all of them.
  std::vector<std::string> shown;  ///< every ad and list, by name
  std::vector<Share> shares;
  Standings standings;

  struct Rewarded : RewardedNetwork {
    explicit Rewarded(std::vector<std::string>& all_shown) : shown(all_shown) {}
    bool has_video() const override { return stocked; }
    void show_video(std::string_view /*zone*/) override { shown.emplace_back("zone video"); }
    bool has_rewarded_video() const override { return stocked; }
    void show_rewarded_video(std::string_view /*zone*/) override { shown.emplace_back("rewarded zone video"); }

    std::vector<std::string>& shown;
    bool stocked = false;
  } rewarded_network{shown};

  struct Interstitials : InterstitialNetwork {
    explicit Interstitials(std::vector<std::string>& all_shown) : shown(all_shown) {}
    void start(std::string_view /*app_id*/, std::string_view /*signature*/) override { just_started = true; }
    bool take_started() override { return std::exchange(just_started, false); }
    void cache(int location) override { wanted = location; }
    // Only the location cached last counts: after cache(1) and cache(2), cached(1) is false, and
    // cached(2) is true once stocked is set.
    bool cached(int location) const override { return stocked && location == wanted; }
    void show(int /*location*/) override { shown.emplace_back("cached interstitial"); }

    std::vector<std::string>& shown;
    bool stocked = false;
    bool just_started = false;
    int wanted = -1;
  } interstitial_network{shown};

  struct Banners : BannerService {
    explicit Banners(std::vector<std::string>& all_shown) : shown(all_shown) {}
    // Loading is only counted. It does not make an interstitial ready; that takes stocked.
    void load_interstitial() override { ++loads; }
    bool interstitial_ready() const override { return stocked; }
    void show_interstitial() override { shown.emplace_back("interstitial"); }
    // The point returned is a width and height, not a place: banner_at stays empty until
    // move_banner is called.
    engine::Point add_banner(std::string_view /*unit*/, Size size) override {
      shown.emplace_back("banner");
      return size == Size::large ? engine::Point{728, 90} : engine::Point{320, 50};
    }
    void move_banner(engine::Point top_left) override { banner_at = top_left; }
    void remove_banner() override { banner_at.reset(); }
    bool take_banner_failure() override { return std::exchange(just_failed, false); }

    std::vector<std::string>& shown;
    bool stocked = false;
    bool just_failed = false;
    int loads = 0;
    std::optional<engine::Point> banner_at;
  } banner_service{shown};

  struct Convertible : ModeSensor {
    double sc_get_state(double a, double /*b*/) override {
      if (!supported) return no_support;
      // The condition is (a == 1 && as_tablet): with as_tablet set, a = 1 gives 0 and a = 2 gives
      // 1; without it, both give 1.
      return a == 1 && as_tablet ? 0 : 1;
    }
    double sc_clicked(double /*a*/, double /*b*/) override { return by_finger ? 1 : 0; }
    Tilt tilt() const override { return tilted; }

    bool supported = false;
    bool as_tablet = false;
    bool by_finger = false;
    Tilt tilted;
  } convertible;

 private:
  // Analytics starts with two arguments and the video network, further down, with one, so these
  // are two overloads that override different bases.
  void start(std::string_view /*web_tracking_id*/, std::string_view /*event_key*/) override {}
  void send_event(std::string_view name) override {
    events.emplace_back(name);
    // Called after the event is stored, so the callback already finds it last in events.
    if (on_event) on_event(name);
  }
  void send_web_event(std::string_view category, std::string_view action) override {
    web_events.push_back(std::string(category).append(": ").append(action));
  }

  void schedule(const Notification& notification) override {
    pending.push_back(notification);
    // Passes the caller's notification and not pending.back(), which would dangle if the callback
    // changed the list.
    if (on_notification) on_notification(notification);
  }
  void cancel(std::string_view tag) override { erase_tagged(pending, tag); }
  // One whose time equals now counts as arrived. It leaves pending, so it is returned once, and
  // later ones stay.
  std::vector<Notification> take_arrived(engine::Instant now) override { return take_due(pending, now); }

  bool online() const override { return network_on; }
  bool open(std::string_view address) override {
    opened.emplace_back(address);
    // Reports success even when network_on is false; the address is kept in opened either way.
    return true;
  }

  void start(std::string_view /*game_id*/) override {}
  bool ready(std::string_view /*placement*/) const override { return ads_ready; }
  // Does not look at ads_ready, so a video asked for too early is still noted in shown.
  void show(std::string_view placement) override { put_on_screen(placement, ScreenRequest::for_video(placement).kind); }

  bool launch(const Share& share) override {
    // Kept before the answer is worked out, so a share that fails for want of a network or an app
    // is in the list too.
    shares.push_back(share);
    return network_on && has_share_app;
  }

  bool available() const override { return has_game_service; }
  bool signed_in() const override { return player_signed_in; }
  void sign_in() override { player_signed_in = true; }
  // Posts count whether or not the player has signed in.
  void post_achievement(std::string_view achievement) override { standings.achievements.emplace(achievement); }
  void post_score(std::string_view leaderboard, int score) override { standings.raise(leaderboard, score); }
  void show_leaderboards() override { put_on_screen("leaderboards", ScreenRequest::leaderboards); }
  void show_achievements() override { put_on_screen("achievements", ScreenRequest::achievements); }

  void put_on_screen(std::string_view name, ScreenRequest::Kind kind) {
    shown.emplace_back(name);
    // A request not yet taken is replaced, so the last screen asked for wins.
    if (screens_on) request_ = ScreenRequest{kind, standings};
  }

  std::optional<ScreenRequest> request_;
};

}  // namespace pemma
