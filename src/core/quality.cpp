/*
 * Picks the size of the render surface, from the quality level and display in `sc_set_quality` or
 * from the display's shape alone in `o_optimizer`.
 */
#include "core/quality.h"

#include "assets/sounds/weather.h"

namespace pemma {

void sc_set_quality(Game& game, Quality level) {
  constexpr std::array render_scale{1.0, 0.9, 0.8};
  game.record._quality = level;

  const PixelSize base{game.narrow() ? 1440 : 1920, 1080};
  const PixelSize display = game.display.size();
  // Only the widths are compared: a narrower display is rendered at its own size.
  const PixelSize full = display.width >= base.width ? base : display;
  // On a 1920 by 1080 base, medium gives 1728 by 972.
  game.set_render_size({rounded(full.width * render_scale.at(level)), rounded(full.height * render_scale.at(level))});
  game.display.set_full_screen(!game.record._demo2in1);

  if (level == quality_low)
    for (const Sound weather : {mu_snow, mu_rain, mu_wind}) game.audio.stop(weather);
}

o_optimizer::o_optimizer(Game& owner) : Object(owner) {
  persistent = true;
  const PixelSize display = game.display.size();
  const double ratio = static_cast<double>(display.width) / display.height;
  const bool wide_in_portrait = nearly(ratio, 9 / 16.0) || nearly(ratio, 10 / 16.0) || nearly(ratio, 40 / 71.0);
  // A 4:3 display (1.33) takes the squarer surface; an upright 9:16 one (0.56) is kept out of it.
  if ((ratio < 1.4 && !wide_in_portrait) || nearly(ratio, 1.5)) {
    game.set_render_size({2048, 1536});
  } else {
    game.set_render_size(display.width >= 2100 ? PixelSize{2730, 1536} : PixelSize{1920, 1080});
  }
}

}  // namespace pemma
