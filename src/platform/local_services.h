#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/local_game_service.h"

namespace platform {

/// What every home of the game answers alike, without leaving the device: analytics go to the debug log, the game
/// itself shows its videos and the player's standings, and a link must be a web page or a new mail.
class LocalServices : public pemma::Services, pemma::Analytics {
 public:
  explicit LocalServices(engine::Storage& storage) : game_service_(storage, request_) {}

  pemma::Analytics& analytics() override { return *this; }
  pemma::AdServices ads() override { return {own_videos_, no_rewarded_videos_, no_interstitials_, no_banners_}; }
  pemma::GameService& game_service() override { return game_service_; }
  pemma::Device device() const override { return pemma::Device::other; }
  std::optional<pemma::ScreenRequest> take_screen_request() override { return std::exchange(request_, std::nullopt); }

  /// Only these are handed on, so that a damaged address never starts anything else.
  static bool may_open(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("mailto:");
  }

 private:
  /// Videos that are always ready, because the game itself shows them.
  class OwnVideos : public pemma::VideoNetwork {
   public:
    explicit OwnVideos(std::optional<pemma::ScreenRequest>& request) : request_(request) {}

    bool ready(std::string_view /*placement*/) const override { return true; }
    void show(std::string_view placement) override { request_ = pemma::ScreenRequest::for_video(placement); }

   private:
    std::optional<pemma::ScreenRequest>& request_;
  };

  void start(std::string_view /*web_tracking_id*/, std::string_view /*event_key*/) override {}
  void send_event(std::string_view name) override;
  void send_web_event(std::string_view category, std::string_view action) override;

  std::optional<pemma::ScreenRequest> request_;
  LocalGameService game_service_;
  OwnVideos own_videos_{request_};
  pemma::RewardedNetwork no_rewarded_videos_;
  pemma::InterstitialNetwork no_interstitials_;
  pemma::BannerService no_banners_;
};

}  // namespace platform
