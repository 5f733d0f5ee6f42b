/*
 * Starts the ad networks, paces the ads and picks the network that shows the next one. Once the
 * controllers exist, sc_check_show_ads() decides whether an ad is due, tries for a full-screen one
 * and falls back on a banner, which remove_banner() takes down again. Rewarded videos are asked
 * for separately and leave the countdown between ads alone.
 */
#include "services/ads.h"

#include <utility>

#include "core/controls/timers.h"
#include "core/services.h"
#include "services/answers.h"
#include "services/identifiers.h"

namespace pemma {
namespace {

constexpr double frames_between_ads = 7200;
constexpr double full_screen_ad_wait = 60;
constexpr double banner_wait = 322;
constexpr int interstitial_location = 117;

/// Holds the banner service, and counts the time between two ads.
class o_admob : public ServiceController {
 public:
  explicit o_admob(Game& owner) : ServiceController(owner) {
    service_.start(service_identifier(game, "interstitial_unit"));
  }

  void update() override {
    if (next_load_.ran_out(game)) service_.load_interstitial();
    // ran_out() is called here only to move the countdown on; cooled_down() reads the state later.
    // Time spent in the tutorial or in these three rooms does not count towards the next ad.
    if (game.tutorial_finished() && !is_one_of(game.room(), {Room::logo, Room::intro, Room::info}))
      interstitial_countdown_.ran_out(game);
  }
  void take_answers() override {
    // After a failure there is no banner to take down, so remove_banner() must then leave the
    // service alone.
    if (service_.take_banner_failure()) banner_shown_ = false;
  }

  bool cooled_down() const { return !interstitial_countdown_.running(); }
  void ad_was_shown() {
    // Ask this before the countdown restarts, since afterwards the answer would be no. An ad shown
    // while the countdown still runs, as can happen in a mini-game, starts no new load.
    if (cooled_down()) next_load_.start(360);
    interstitial_countdown_.start(frames_between_ads);
  }

  void place_banner() {
    const bool tablet = is_one_of(game.services.device(), {Device::android_tablet, Device::ipad, Device::ipad_retina});
    const Point size = service_.add_banner(service_identifier(game, tablet ? "large_banner_unit" : "banner_unit"),
                                           tablet ? BannerService::Size::large : BannerService::Size::standard);
    const PixelSize display = game.display.size();
    // Centred on the bottom edge: a banner of 320 by 50 on a display of 1000 by 600 goes to (340,
    // 550).
    service_.move_banner({(display.width - size.x) / 2, display.height - size.y});
    banner_shown_ = true;
  }
  void remove_banner() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (std::exchange(banner_shown_, false)) service_.remove_banner();
  }

 private:
  BannerService& service_ = game.services.ads().banner;
  Countdown interstitial_countdown_{frames_between_ads};
  Countdown next_load_{120};
  bool banner_shown_ = false;
};

/// Holds the interstitial network and the video network.
class o_chartboost : public ServiceController {
 public:
  explicit o_chartboost(Game& owner) : ServiceController(owner) {
    const auto setting = [&](std::string_view key) { return game.settings.read_text("ad_networks", key); };
    game.services.ads().interstitial.start(setting("interstitial_app"), setting("interstitial_signature"));
    game.services.ads().video.start(setting("video_game"));
  }

  void take_answers() override {
    InterstitialNetwork& network = game.services.ads().interstitial;
    // Caching has to wait until the network reports that it has started.
    if (!network.take_started()) return;
    network.cache_automatically();
    network.cache(interstitial_location);
  }
};

/// Holds the rewarded-video network.
class o_adcolony : public ServiceController {
 public:
  explicit o_adcolony(Game& owner) : ServiceController(owner) {
    game.services.ads().rewarded.start(service_identifier(game, "rewarded_app"), service_identifier(game, "video_zone"),
                                       service_identifier(game, "rewarded_zone"));
    game.create<o_chartboost>();
  }
};

/// Asks the services in their order of preference; false when none has an ad.
bool show_full_screen_ad(Game& game) {
  const AdServices ads = game.services.ads();
  if (ads.video.ready(VideoNetwork::plain)) {
    ads.video.show(VideoNetwork::plain);
  } else if (ads.rewarded.has_video()) {
    ads.rewarded.show_video(service_identifier(game, "video_zone"));
  } else if (ads.interstitial.cached(interstitial_location)) {
    ads.interstitial.show(interstitial_location);
  } else if (ads.banner.interstitial_ready()) {
    ads.banner.show_interstitial();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void create_ad_controllers(Game& game) {
  game.create<o_admob>();
  game.create<o_adcolony>();
}

double sc_check_show_ads(Game& game) {
  auto* banners = game.first<o_admob>();
  if (banners == nullptr || !game.tutorial_finished()) return 0;
  // In a mini-game the countdown is ignored; in an activity it must have run out.
  const bool due = sc_is_in_minigame(game) || (sc_is_in_activity(game) && banners->cooled_down());
  if (!due || !game.services.web().online()) return 0;

  // This comes before the kind of ad is known, so a banner restarts the countdown as well.
  banners->ad_was_shown();
  if (show_full_screen_ad(game)) return full_screen_ad_wait;
  banners->place_banner();
  return banner_wait;
}

void remove_banner(Game& game) {
  if (auto* banners = game.first<o_admob>()) banners->remove_banner();
}

bool rewarded_video_ready(const Game& game) {
  const AdServices ads = game.services.ads();
  return ads.video.ready(VideoNetwork::rewarded) || ads.rewarded.has_rewarded_video();
}

// Call it only after rewarded_video_ready() has said yes: the second branch does not ask its
// network again.
void show_rewarded_video(Game& game) {
  const AdServices ads = game.services.ads();
  if (ads.video.ready(VideoNetwork::rewarded)) {
    ads.video.show(VideoNetwork::rewarded);
  } else {
    ads.rewarded.show_rewarded_video(service_identifier(game, "rewarded_zone"));
  }
}

}  // namespace pemma
