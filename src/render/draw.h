#pragma once

#include "core/object.h"
#include "render/backdrop.h"
#include "render/daylight.h"
#include "render/weather.h"

namespace pemma {

/// Paints the scenery of every room from the layers of its Place: under the objects the sky and the backdrop, over
/// them the foreground, the day's tint, the pointing hands and the weather.
class o_draw : public Object {
 public:
  explicit o_draw(Game& owner);

  void room_started() override { backdrop.forget(); }
  void update() override;
  void draw(Canvas& canvas) override;
  void draw_gui(Canvas& canvas) override;

  Backdrop backdrop;
  Daylight daylight;
  Weather weather;
};

}  // namespace pemma
