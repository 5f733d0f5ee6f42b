/*
 * Times the game's frames against a floor, the cost of drawing one full-screen picture on the same
 * machine. Both are timed to the end of their rendering, which lets a caller judge a frame by its
 * ratio to the floor rather than by the machine's speed.
 */
#include "drive/stopwatch.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/graphics/batcher.h"

namespace pemma::drive {
namespace {

double milliseconds_to_draw(platform::OffscreenRenderer& renderer, const std::function<void()>& drawing) {
  const auto start = std::chrono::steady_clock::now();
  drawing();
  // Without this, work that is still under way in the renderer would be left out of the time.
  renderer.finish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> times, std::size_t percent) {
  std::ranges::sort(times);
  // The list must not be empty. The index rounds down: of 15 times, the median is at 7 and the
  // 99th percentile at 13, the second slowest.
  return times[(times.size() - 1) * percent / 100];
}

}  // namespace

FrameTimes time_frames(Driver& driver, int frames) {
  platform::OffscreenRenderer& renderer = driver.renderer();
  const engine::PixelSize size = renderer.window_size();
  const Box screen{0, 0, 1.0 * size.width, 1.0 * size.height};
  const auto picture = renderer.make_target(size);
  engine::Batcher batcher(renderer);
  batcher.set_target({picture.get()});
  batcher.clear({200, 160, 120, 255});

  const auto draw_floor = [&] {
    batcher.set_target({});
    batcher.clear({});
    batcher.patch({picture.get(), screen}, screen, {}, {});
    batcher.flush();
  };
  // Takes in the game's logic as well as its drawing.
  const auto draw_frame = [&] {
    driver.wait(1);
    driver.game().render();
  };

  // A window would have loaded the pictures long ago.
  driver.game().render();
  renderer.finish();
  renderer.watched = true;

  // The two take turns, so that a busy machine slows both alike.
  std::vector<double> frame_times;
  std::vector<double> floor_times;
  // At least one frame is timed, since percentile needs one.
  for (int frame = 0; frame < std::max(frames, 1); ++frame) {
    floor_times.push_back(milliseconds_to_draw(renderer, draw_floor));
    frame_times.push_back(milliseconds_to_draw(renderer, draw_frame));
  }
  renderer.watched = false;
  return {percentile(frame_times, 50), percentile(frame_times, 99), percentile(floor_times, 50)};
}

}  // namespace pemma::drive
