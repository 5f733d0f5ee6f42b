#include <cstdlib>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "app/places.h"
#include "core/game.h"
#include "core/save.h"
#include "platform/desktop/desktop_services.h"
#include "platform/ending.h"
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
                const std::function<void()>& after_frame) {
  // The start-up rooms show nothing, so nobody need wait for their frames. They run before the window opens, which
  // takes a while, so that the first screen's pictures are read meanwhile.
  while (game.room() <= pemma::Room::init && !game.quitting() && !platform::told_to_end()) {
    game.run_frame({}, 1);
    after_frame();
  }
  if (platform::told_to_end()) return;
  platform::starting(platform::StartProblem::graphics, [&] { window.open(); });

  platform::FramePacer pacer;
  while (!game.quitting() && !window.closed() && !platform::told_to_end()) {
    const double step = pacer.next_frame();
    game.run_frame(window.read_input(game.room_size), step);
    after_frame();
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

/// Her save as it is on the disk, played on in memory: nothing is written to the disk.
class UnwrittenStorage : public engine::Storage {
 public:
  explicit UnwrittenStorage(std::unique_ptr<engine::Storage> disk) : disk_(std::move(disk)) {}

  std::optional<std::string> read(std::string_view name) override {
    if (auto written = memory_.read(name)) return written;
    return removed_.contains(std::string(name)) ? std::nullopt : disk_->read(name);
  }
  bool write(std::string_view name, std::string_view bytes) override {
    removed_.erase(std::string(name));
    return memory_.write(name, bytes);
  }
  void remove(std::string_view name) override {
    memory_.remove(name);
    removed_.emplace(name);
  }
  std::string path_of(std::string_view name) const override { return disk_->path_of(name); }

 private:
  std::unique_ptr<engine::Storage> disk_;
  platform::MemoryStorage memory_;
  std::set<std::string> removed_;
};

/// Where she is saved, held by this game alone.
struct Home {
  std::optional<std::string> folder;
  std::unique_ptr<engine::Storage> storage;
  std::unique_ptr<platform::FolderLock> lock;
  bool saves = true;             ///< whether what she does is stored on the disk
  bool told_unsaved = false;     ///< that nothing can be written there, at the start
  bool locked_at_start = false;  ///< that the folder was locked as the game started

  bool open_elsewhere() const { return lock && lock->state() == platform::FolderLock::State::taken; }
};

/// Without a folder to save in, she can still be played; whoever is at the computer is told so once. Where the folder
/// cannot be locked, she is played without saving rather than perhaps over another game's save.
Home open_home() {
  using platform::Severity;
  Home home{.folder = platform::home_folder()};
  if (!home.folder) {
    platform::tell(Severity::warns, platform::no_saving_explanation({}));
    home.storage = std::make_unique<platform::MemoryStorage>();
    home.saves = false;
    return home;
  }
  auto files = std::make_unique<platform::FileStorage>(*home.folder);
  home.lock = std::make_unique<platform::FolderLock>(*home.folder);
  if (home.open_elsewhere()) return home;
  home.locked_at_start = home.lock->state() == platform::FolderLock::State::held;
  const bool writable = files->writable();
  if (home.lock->state() == platform::FolderLock::State::missing && writable) {
    platform::tell(Severity::warns, platform::unlocked_explanation(*home.folder, home.lock->refused()));
    home.storage = std::make_unique<UnwrittenStorage>(std::move(files));
    home.saves = false;
    return home;
  }
  files->hold(*home.lock);
  if (!writable) platform::tell(Severity::warns, platform::no_saving_explanation(*home.folder));
  home.told_unsaved = !writable;
  home.storage = std::move(files);
  return home;
}

/// Each time storing her progress begins to fail, whoever is at the computer is told so, once: as it begins, or at
/// the start, where it never worked and that was not said already; and when another game holds her save now.
void tell_of_storing(pemma::Game& game, const Home& home) {
  if (!game.save.take_failure() || !home.saves) return;
  using platform::Severity;
  // A game that held the folder, from the start or since its first store there, lost it as the folder was removed.
  if (home.open_elsewhere())
    return platform::tell(Severity::warns, "Pemma Zindle is open twice",
                          platform::overtaken_explanation(home.locked_at_start || game.save.ever_stored()));
  if (game.save.ever_stored())
    return platform::tell(Severity::warns, "Pemma Zindle cannot save now",
                          platform::no_longer_saving_explanation(*home.folder));
  if (!home.told_unsaved) platform::tell(Severity::warns, platform::no_saving_explanation(*home.folder));
}

/// A damaged save was kept aside by the first store, in the start-up rooms; that is said once, before she plays.
void tell_of_kept_save(pemma::Game& game, const Home& home) {
  const std::optional<std::string> kept = game.save.take_kept_copy();
  if (!kept || !home.saves) return;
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
  if (platform::told_to_end()) return;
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
  // At a logout the display may go before the game is told to end, and the program cannot go on without it.
  platform::when_the_display_goes([&] {
    game.end_game();
    services.game_ended();
  });
  run_frames(game, window, mixer, [&] {
    tell_of_kept_save(game, home);
    tell_of_storing(game, home);
  });
  game.end_game();
  platform::when_the_display_goes({});
  platform::has_ended();
}

int played() {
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

}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
  platform::listen_for_end();
  const int status = played();
  platform::has_ended();
  return status;
}
