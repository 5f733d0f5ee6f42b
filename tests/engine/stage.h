#pragma once

#include <functional>
#include <string>

#include "engine/assets/manifest.h"
#include "engine/engine.h"
#include "platform/headless/devices.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/threads.h"

namespace engine {

/// The machine under a stage, which has to exist before the engine does.
struct StageMachine {
  StageMachine(Manifest manifest, const std::string& data_folder, PixelSize window, const DataFiles* arriving)
      : assets(std::move(manifest), data_folder, arriving), renderer(window), screen(window) {}

  Library assets;
  platform::OffscreenRenderer renderer;
  platform::FixedDisplay screen;
  platform::SilentMixer mixer;
  platform::MemoryStorage disk;
  platform::SimulatedClock calendar;
};

/// An engine with no game in it.
class Stage : public StageMachine, public Engine {
 public:
  /// The data's files come from `arriving` where it is given; the slow work goes on as on this machine, unless told.
  explicit Stage(Manifest manifest = {}, const std::string& data_folder = "", PixelSize window = {1152, 648},
                 const DataFiles* arriving = nullptr, Threads threads = platform::threads_here())
      : StageMachine(std::move(manifest), data_folder, window, arriving),
        Engine({assets, renderer, mixer, screen, disk, calendar, 1, System::desktop, threads}, "save.ini", {}) {}

  void run(int frames = 1, double elapsed = 1) {
    for (int frame = 0; frame < frames; ++frame) run_frame({}, elapsed);
  }

  std::function<void()> set_up_room = [] {};

 private:
  void start_room(int /*number*/) override { set_up_room(); }
};

/// An instance whose handlers a test fills in.
class Puppet : public Instance {
 public:
  using Instance::Instance;

  void update() override { on_update(); }
  void draw(Canvas& canvas) override { on_draw(canvas); }
  void draw_gui(Canvas& canvas) override { on_draw_gui(canvas); }

  std::function<void()> on_update = [] {};
  std::function<void(Canvas&)> on_draw = [this](Canvas& canvas) { draw_self(canvas); };
  std::function<void(Canvas&)> on_draw_gui = [](Canvas&) {};
};

}  // namespace engine
