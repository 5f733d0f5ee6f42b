#include <cstdlib>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>

#include "app/places.h"
#include "core/game.h"
#include "core/save.h"
#include "platform/desktop/desktop_services.h"
#include "platform/file_storage.h"
#include "platform/folder_lock.h"
#include "platform/frame_pacer.h"
#include "platform/headless/devices.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/messages.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/system_clock.h"

namespace {

constexpr const char* title = "Pemma Zindle";

void run_frames(pemma::Game& game, platform::SdlWindow& window, const platform::SdlMixer& mixer,
                const std::function<void()>& before_window) {
  // The start-up rooms show nothing, so nobody need wait for their frames. They run before the window opens, which
  // takes a while, so that the first screen's pictures are read meanwhile.
  while (game.room() <= pemma::Room::init && !game.quitting()) game.run_frame({}, 1);
  before_window();
  platform::starting(platform::StartProblem::graphics, [&] { window.open(); });

  platform::FramePacer pacer;
  while (!game.quitting() && !window.closed()) {
    const double step = pacer.next_frame();
    game.run_frame(window.read_input(game.room_size), step);
    if (game.input.suspended) {
      mixer.set_paused(true);
      window.wait_until_resumed();
      mixer.set_paused(false);
      pacer.restart();
    } else {
      game.render();
      window.renderer().present();
    }
  }
}

/// Where she is saved, held by this game alone.
struct Home {
  std::optional<std::string> folder;
  std::unique_ptr<engine::Storage> storage;
  std::unique_ptr<platform::FolderLock> lock;

  bool open_elsewhere() const { return lock && lock->state() == platform::FolderLock::State::taken; }
};

/// Without a folder to save in, she can still be played; whoever is at the computer is told so once.
Home open_home() {
  Home home{.folder = platform::home_folder()};
  if (!home.folder) {
    platform::tell(platform::Severity::warns, platform::no_saving_explanation({}));
    home.storage = std::make_unique<platform::MemoryStorage>();
    return home;
  }
  auto files = std::make_unique<platform::FileStorage>(*home.folder);
  home.lock = std::make_unique<platform::FolderLock>(*home.folder);
  if (home.open_elsewhere()) return home;
  if (!files->writable()) platform::tell(platform::Severity::warns, platform::no_saving_explanation(*home.folder));
  home.storage = std::move(files);
  return home;
}

/// A damaged save was kept aside by the first store, in the start-up rooms; that is said once, before she plays.
void tell_of_kept_save(pemma::Game& game, const Home& home) {
  const std::optional<std::string> kept = game.save.take_kept_copy();
  if (!kept || !home.folder) return;
  platform::tell(platform::Severity::notes, "Pemma Zindle found her saved game damaged",
                 platform::kept_save_explanation({.kept_name = *kept,
                                                  .place = "the folder " + *home.folder,
                                                  .save_name = std::string(pemma::save_file_name),
                                                  .begun_afresh = !game.tutorial_finished()}));
}

void play() {
  using platform::StartProblem;
  // A second copy ends before it has read anything, and the first plays on.
  const Home home = open_home();
  if (home.open_elsewhere()) {
    platform::tell(platform::Severity::notes, "Pemma Zindle is open already", platform::already_open_explanation());
    return;
  }
  engine::Storage& storage = *home.storage;
  // Reading what is known about the pictures and sounds takes as long as starting the display, so the two go side
  // by side.
  auto reading =
      std::async(std::launch::async, [] { return std::make_unique<const engine::Library>(platform::data_folder()); });
  platform::SdlWindow window = platform::starting(
      StartProblem::display, [] { return platform::SdlWindow(title, platform::data_folder() + "/icon.png"); });
  const std::unique_ptr<const engine::Library> assets =
      platform::starting(StartProblem::data, [&] { return reading.get(); });
  const engine::Library& library = *assets;
  platform::SdlMixer mixer(library);
  const platform::SystemClock clock;
  platform::InstalledPrograms programs;
  platform::DesktopServices services(storage, clock, programs);

  pemma::Game game({.library = library,
                    .renderer = window.renderer(),
                    .mixer = mixer,
                    .display = window,
                    .storage = storage,
                    .clock = clock,
                    .seed = std::random_device{}(),
                    .system = platform::this_system()},
                   services, pemma::all_places());
  run_frames(game, window, mixer, [&] { tell_of_kept_save(game, home); });
  game.end_game();
}

}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
  try {
    play();
    return EXIT_SUCCESS;
  } catch (const platform::StartFailure& failure) {
    platform::tell(platform::Severity::stops, platform::explanation(failure.problem, failure.what()));
  } catch (const platform::UnreadableFile& save) {
    platform::tell(platform::Severity::stops, platform::explanation(platform::StartProblem::save, save.what()));
  } catch (const std::exception& error) {
    platform::tell(platform::Severity::stops, platform::explanation(platform::StartProblem::other, error.what()));
  }
  return EXIT_FAILURE;
}
