#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

class ModeSensor;

/// Watches a touch laptop: shows the cursor only to the touchpad, and pauses the game when the screen is folded.
class o_ultrabook : public Object {
 public:
  explicit o_ultrabook(Game& owner);

  void early_update() override;

 private:
  enum class Use { tablet, laptop };

  void start_watching();
  Use guess_use();
  void show_cursor_to_touchpad(bool by_finger);

  ModeSensor& sensor_;
  Countdown until_ready_{6};
  bool supported_ = false;
  Use state_ = Use::tablet;
  int frames_moving_ = 0;
  int frames_resting_ = 0;
  double tilt_x_ = 0;
};

}  // namespace pemma
