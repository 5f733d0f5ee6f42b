#pragma once

#include <utility>

#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/local_game_service.h"
#include "platform/sdl/ultrabook_library.h"

namespace platform {

/// The outside services on a desktop. Every path of the game can be played, and nothing leaves the computer.
class DesktopServices : public pemma::Services, pemma::Analytics, pemma::Web, pemma::ShareSheet {
 public:
  DesktopServices(engine::Storage& storage, const engine::Clock& clock, Programs& programs)
      : programs_(programs), notifications_(storage, clock, programs), game_service_(storage, request_) {}

  pemma::Analytics& analytics() override { return *this; }
  pemma::Notifications& notifications() override { return notifications_; }
  pemma::Web& web() override { return *this; }
  pemma::AdServices ads() override { return {own_videos_, no_rewarded_videos_, no_interstitials_, no_banners_}; }
  pemma::ShareSheet& share_sheet() override { return *this; }
  pemma::GameService& game_service() override { return game_service_; }
  pemma::ModeSensor& mode_sensor() override { return mode_sensor_; }
  pemma::Device device() const override { return pemma::Device::other; }
  std::optional<pemma::ScreenRequest> take_screen_request() override { return std::exchange(request_, std::nullopt); }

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
  bool online() const override;
  bool open(std::string_view address) override;
  bool launch(const pemma::Share& share) override;

  Programs& programs_;
  std::optional<pemma::ScreenRequest> request_;
  DesktopNotifications notifications_;
  LocalGameService game_service_;
  UltrabookLibrary mode_sensor_;
  OwnVideos own_videos_{request_};
  pemma::RewardedNetwork no_rewarded_videos_;
  pemma::InterstitialNetwork no_interstitials_;
  pemma::BannerService no_banners_;
};

}  // namespace platform
