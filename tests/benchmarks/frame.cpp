/*
 * Measures what one frame costs in a room of 300 moving props and a cloud topped up to 3000
 * particles. BusyRoom owns the stage and the particles and advances both in run_frame. The three
 * benchmarks add work step by step: updating alone, then with visible objects and the particles'
 * draw hook, then with rendering.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/stage.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int objects = 300;
constexpr int particles = 3000;
constexpr Picture dot{asset_id("dot")};

/// Writes a page of one white square, and describes it.
Manifest one_dot(const std::filesystem::path& folder) {
  constexpr int side = 16;
  // The temporary stream closes at the end of this statement, so the page is complete on disk
  // before a stage loads it. The 16 16 in the header must agree with side: 16 * 16 * 3 gives 768
  // bytes of pixels.
  std::ofstream(folder / "pemma-dot.ppm") << "P6 16 16 255\n" << std::string(std::size_t{side} * side * 3, '\xff');
  const Box box = Box::around({}, side / 2.0, side / 2.0);
  return {.pages = {{"pemma-dot.ppm", Folder{1}, side, side}},
          .pictures = {{.name = "dot", .box = box, .hit = box, .images = {{0, 0, 0, side, side, box}}}}};
}

/// Moves, animates, and tests the pointer against its box, as a prop does.
class Prop : public Instance {
 public:
  explicit Prop(Engine& engine)
      : Instance(engine, {engine.random.real(0, 1152), engine.random.real(0, 648)}, dot), engine_(engine) {
    depth = pos.y;
    speed = 1;
    animation_speed = 0.25;
  }

  void update() override {
    direction = wrapped(direction + 3, 360);
    alpha = is_near(engine_.input.pointer) && engine_.exists<Prop>() ? 0.5 : 1;
  }

 private:
  Engine& engine_;
};

struct BusyRoom {
  explicit BusyRoom(bool drawn) {
    for (int i = 0; i < objects; ++i) stage.make<Prop>(stage).visible = drawn;
    // The hook keeps a pointer to this room, so a BusyRoom must not be copied or moved once built.
    if (drawn) stage.make<Puppet>(stage).on_draw = [this](Canvas& canvas) { bubbles.draw(canvas); };
  }

  void run_frame() {
    // Replaces just the particles that have died: with 2960 left, 40 are emitted.
    bubbles.emit_within(stage.room_box(), particles - static_cast<int>(bubbles.count()));
    stage.run();
  }

  // The order of these three matters: the stage is built from the folder, and the particles from
  // the stage.
  std::filesystem::path folder = std::filesystem::temp_directory_path();
  Stage stage{one_dot(folder), engine::utf8_of(folder)};
  Particles bubbles{stage,
                    {.picture = dot, .speed = {1, 2, 0, 0.5}, .direction = {60, 120, 0, 20}, .life = {150, 300}}};
};

void update(benchmark::State& state) {
  BusyRoom room(false);
  while (state.KeepRunning()) room.run_frame();
}

void update_and_draw_unseen(benchmark::State& state) {
  BusyRoom room(true);
  while (state.KeepRunning()) room.run_frame();
}

void update_and_render(benchmark::State& state) {
  BusyRoom room(true);
  // The first render happens before KeepRunning starts the clock, so one-time set-up is not timed.
  room.stage.render();
  while (state.KeepRunning()) {
    room.run_frame();
    room.stage.render();
    room.stage.renderer.finish();
  }
  // kAvgIterations divides the renderer's count by the number of iterations.
  state.counters["batches"] = benchmark::Counter(room.stage.renderer.batches, benchmark::Counter::kAvgIterations);
}

BENCHMARK(update)->Unit(benchmark::kMillisecond);
BENCHMARK(update_and_draw_unseen)->Unit(benchmark::kMillisecond);
// Wall time, because time spent waiting for the graphics side would not show as processor time.
BENCHMARK(update_and_render)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
