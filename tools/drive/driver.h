#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "drive/options.h"
#include "platform/folder_lock.h"
#include "platform/headless/devices.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/headless/scripted_services.h"

namespace pemma {

/// Plays the real game with no window, on a simulated clock. The script language is in docs/driver.md.
class Driver {
 public:
  /// How long `until` waits.
  static constexpr int patience = 6000;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs a script of one or more lines. Throws std::runtime_error, naming the line, when one fails.
  void run(std::string_view script);
  /// Runs one line, with includes found from a folder. False for a blank line or a comment.
  bool run_line(std::string_view line, const std::filesystem::path& folder);

  void wait(int frames);
  /// Runs frames until something holds; throws when it takes too long.
  void until(const std::function<bool()>& holds, int most_frames = patience);
  /// Asks for a room and runs until it is there, with the curtain open. The boot and start-up rooms pass on by
  /// themselves, so asking for one of them launches the game afresh and runs until that room has been entered.
  void go_to(Room room);
  /// Runs until a room is there with the curtain open, or has been entered and left again since this began. The
  /// boot and start-up rooms count as soon as they are entered.
  void until_room(Room room);
  /// Ends the game as closing the window does, and launches it again on the same files.
  void relaunch();

  // The pointer, in units of the screen-space layer. Each of these runs at least one frame.

  void tap(Point at);
  void press(Point at);
  void move(Point to, int frames = 1);
  void release();
  /// Presses a key for one frame: `key(&Input::back_key)`.
  void key(bool engine::Input::*which);
  void set_focus(bool focused) { input_.focused = focused; }
  /// The game goes to the background, as a tablet's app or a minimised window does, or comes back from it.
  void set_background(bool away) { input_.suspended = away; }
  Point pointer() const { return input_.screen_pointer; }
  bool holding() const { return input_.held; }

  /// Changes the save file before the game has read it.
  void seed_save(std::string_view section, std::string_view key, std::string_view value);
  /// The save file as it is stored now.
  engine::Ini stored_save();
  /// The last frame as the bytes of a PNG file.
  std::string screenshot();
  /// Ends the game as closing the window does. No frame runs after that.
  void quit();
  bool ended() const { return game_ && game_->quitting(); }

  /// The game starts when it is first asked for.
  Game& game();
  ScriptedServices& services() { return services_; }
  engine::Storage& storage() { return *storage_; }
  platform::SimulatedClock& clock() { return clock_; }
  platform::OffscreenRenderer& renderer() { return renderer_; }

  void print(std::string_view line);
  /// All that was printed so far: `room N`, `sound NAME`, `event TEXT` and so on.
  const std::string& output() const { return output_; }
  /// The same, forgotten once it is given.
  std::string take_output();
  /// How many folders of pictures were first needed while the curtain was open.
  int late_loads() const { return late_loads_; }

  bool may_quit = true;  ///< false overrules the game when it wants to end

 private:
  void run_frame();
  void report_late_load(engine::Folder folder, std::string_view picture);

  DriverOptions options_;
  engine::Library library_;
  platform::OffscreenRenderer renderer_;
  platform::SilentMixer mixer_;
  std::unique_ptr<engine::Mixer> sound_device_;
  platform::FixedDisplay display_;
  std::unique_ptr<engine::Storage> storage_;
  std::unique_ptr<platform::FolderLock> lock_;
  platform::SimulatedClock clock_;
  ScriptedServices services_;
  engine::Input input_;
  std::string output_;
  std::vector<int> rooms_entered_;  ///< by their numbers, since the driver began
  int late_loads_ = 0;
  std::unique_ptr<Game> game_;
};

}  // namespace pemma
