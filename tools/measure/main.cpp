// The figures that can be taken inside the game. tools/measure/run adds the others.

// On Windows, SDL's own start of the program comes first, and gives main its arguments in UTF-8.
#include <SDL_main.h>

#include <fmt/format.h>
#ifdef _WIN32
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "drive/driver.h"
#include "drive/stopwatch.h"
#include "render/draw.h"
#include "ui/dialogs/dialogs.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

// Indexed by the room's number. A room with an empty name is left out of the measurements, so a
// new room needs an entry in its place here.
constexpr std::array<std::string_view, room_count> room_names{
    "",     "",        "logo",        "home",  "",          "",      "story",     "map",
    "park", "shop",    "living room", "tv",    "kitchen",   "sink",  "fridge",    "juice",
    "oven", "bedroom", "wardrobe",    "book",  "",          "pool",  "bathroom",  "mirror",
    "bath", "cards",   "balloons",    "crane", "ice cream", "swing", "basketball"};

// Starts each driver below. The second line launches the game, and seed_save throws from then on,
// so whatever is to be set in the save has to come before it.
constexpr std::string_view seeds = "include furnished.inc\nuntil room 2";
constexpr int frames_to_settle = 60;
constexpr int frames_to_time = 15;

/// The most memory that the program has held at once.
long peak_memory_kib() {
#ifdef _WIN32
  // Windows wants the structure's size filled in before the call, and gives the peak in bytes.
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(PROCESS_MEMORY_COUNTERS)};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB already, so it needs no division.
  return usage.ru_maxrss;
#endif
}

void for_each_room(const auto& act) {
  for (int number = 0; number < room_count; ++number)
    if (!room_names.at(number).empty()) act(static_cast<Room>(number), room_names.at(number));
}

/// Renders every frame, as a window does.
void watch(Driver& driver, int frames) {
  // The driver's wait alone asks for no rendering, so the frames are run one by one with a render
  // after each.
  for (int frame = 0; frame < frames; ++frame) {
    driver.wait(1);
    driver.game().render();
    driver.renderer().finish();
  }
}

void measure_memory() {
  // One driver visits the rooms in turn, so that whatever stays loaded from one room adds to the
  // peak of the next.
  Driver driver({.audible = true});
  driver.renderer().watched = true;
  driver.run(seeds);
  for_each_room([&](Room room, std::string_view) {
    driver.go_to(room);
    watch(driver, frames_to_settle);
  });
  // The division drops the rest: 204799 KiB prints as 199 MiB. The limits in brackets here and
  // below are printed for the reader and do not change the exit status.
  fmt::print("peak memory after every room: {} MiB (at most 200)\n", peak_memory_kib() / 1024);
}

// One situation to time. set_up runs once the room is there with its curtain open; by default it
// does nothing, and the date is the driver's own.
struct Scene {
  std::string name;
  Room room;
  std::function<void(Game&)> set_up = [](Game&) {};
  std::string date = DriverOptions().date;
};

std::vector<Scene> scenes() {
  const auto rain = [](Game& game) { game.first<o_draw>()->weather.begin(weather_rain); };
  const auto dialog = [](DialogType type) { return [type](Game& game) { sc_create_gui_dialog_external(game, type); }; };
  const std::string night = "2026-03-04 22:00:00";
  std::vector<Scene> all;
  // Each named room comes once as it is, before the heavier scenes.
  for_each_room([&](Room room, std::string_view name) { all.push_back({std::string(name), room}); });
  all.insert(all.end(), {{"park in rain", Room::park, rain},
                         {"living room in rain", Room::living, rain},
                         {"map in rain at night", Room::worldmap, rain, night},
                         {"pool in rain at night", Room::pool, rain, night},
                         {.name = "living room at night", .room = Room::living, .date = night},
                         {"pause dialog", Room::living, dialog(dlg_pause)},
                         {"trophies dialog", Room::living, dialog(dlg_trophies)},
                         {"credits dialog", Room::logo, dialog(dlg_credits)},
                         {"shop panel", Room::living, sc_create_gui_dialog_shop}});
  return all;
}

/// The best of a few rounds, since other programs can only ever slow a frame down.
drive::FrameTimes quickest_round(Driver& driver) {
  std::array<drive::FrameTimes, 4> rounds;
  for (drive::FrameTimes& round : rounds) round = drive::time_frames(driver, frames_to_time);
  // Gives back the whole round with the lowest median, not the best of each figure, so that its
  // median and floor were taken under the same load.
  return std::ranges::min(rounds, {}, &drive::FrameTimes::median);
}

void measure_frames() {
  double worst = 0;
  for (const Scene& scene : scenes()) {
    // A driver of its own for each scene keeps the rain, the dialog or the date of one out of the
    // next.
    Driver driver({.date = scene.date});
    driver.run(seeds);
    driver.go_to(scene.room);
    scene.set_up(driver.game());
    // Gives the rain or the dialog 120 frames to get going before the timing.
    driver.wait(2 * frames_to_settle);
    const drive::FrameTimes times = quickest_round(driver);
    fmt::print("  {:24}{:5.1f} ms, {:.1f} x the floor\n", scene.name, times.median, times.median / times.floor);
    // Compared as ratios, since milliseconds depend on the machine: 6 ms over a floor of 2 ms
    // counts as 3.
    worst = std::max(worst, times.median / times.floor);
  }
  fmt::print("slowest frame: {:.1f} x the floor (at most 3.5)\n", worst);
}

void measure_logic() {
  constexpr int frames = 20'000;
  Driver driver({.pixels = false});
  driver.run(seeds);
  driver.go_to(Room::living);
  // Taken after the launch and the way to the room, so that loading is not counted. 20000 frames
  // in 2 seconds give 10000, just enough for the limit.
  const std::clock_t start = std::clock();
  driver.wait(frames);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  fmt::print("frames a second without pixels: {:.0f} (at least 10000)\n", frames / seconds);
}

void count_late_loads() {
  int late_loads = 0;
  for_each_room([&](Room room, std::string_view name) {
    // A fresh driver for each room, as a folder loaded in an earlier room would not be loaded late
    // again. The room's number as the seed gives each its own course of play, the same on each
    // run.
    Driver driver({.seed = static_cast<std::uint64_t>(room), .pixels = false});
    driver.run(seeds);
    driver.go_to(room);
    driver.run("monkey 5000");
    const std::string& output = driver.output();
    // Prints the rest of each line from where the word is found, then looks on from the next
    // character. The total comes from the driver's own counter, not from these lines.
    for (auto at = output.find("late-load"); at != std::string::npos; at = output.find("late-load", at + 1))
      fmt::print("  from {}: {}\n", name, output.substr(at, output.find('\n', at) - at));
    late_loads += driver.late_loads();
  });
  fmt::print("pictures loaded with the curtain open: {} (none)\n", late_loads);
}

}  // namespace
}  // namespace pemma

/// `pemma-measure memory` takes the peak memory alone, for a platform too slow to time the rest on.
int main(int argc, char* argv[]) {
  try {
    pemma::measure_memory();  // first, while the peak is still its own
    if (argc > 1 && std::string_view(argv[1]) == "memory") return EXIT_SUCCESS;
    // The order matters for the memory figure alone; these three each build their own drivers.
    pemma::measure_logic();
    pemma::count_late_loads();
    pemma::measure_frames();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
