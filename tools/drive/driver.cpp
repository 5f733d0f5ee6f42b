/*
 * Plays the game one simulated frame at a time and prints what happens in it. The pointer and key
 * methods set fields of one shared input and then run frames, while the waiting methods run frames
 * until a condition holds; both rest on run_frame, which moves the clock, plays the frame and
 * clears the momentary input. game() makes the game on first use, so the save has to be seeded
 * before that.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/places.h"
#include "core/save.h"
#include "drive/commands.h"
#include "engine/assets/manifest.h"
#include "flow/transition.h"
#include "platform/file_storage.h"
#include "platform/folder_lock.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/system_clock.h"
#include "platform/threads.h"

namespace pemma {
namespace {

using platform::OffscreenRenderer;

/// The offset from UTC, in seconds, of a date's end such as " +0100" or " -0530"; nothing unless that is all there
/// is. Read here, as not every C library's strptime reads it.
std::optional<double> zone_offset(std::string_view end) {
  if (end.size() != 6 || end[0] != ' ' || (end[1] != '+' && end[1] != '-')) return std::nullopt;
  if (!std::ranges::all_of(end.substr(2), [](char each) { return each >= '0' && each <= '9'; })) return std::nullopt;
  // For " -0530" these give 5 and 30, so the offset is 5 * 3600 + 30 * 60 = 19800, returned as
  // -19800.
  const auto digits = [&](std::size_t at) { return ((end[at] - '0') * 10) + (end[at + 1] - '0'); };
  const double offset = (digits(2) * 3600.0) + (digits(4) * 60.0);
  return end[1] == '-' ? -offset : offset;
}

/// In this machine's time zone, unless the date ends in its own offset from UTC.
platform::SimulatedClock clock_at(const std::string& local_time) {
  std::tm parts{};
  std::istringstream text(local_time);
  std::string zone;
  const bool dated = static_cast<bool>(text >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S"));
  // A date that ends the text leaves zone empty, which means local time. Even a lone blank after
  // it is refused below.
  std::getline(text, zone);
  if (const auto offset = dated ? zone_offset(zone) : std::nullopt) {
    // The date is first read as though it were UTC, then moved by its offset: 12:00 with +0100 is
    // 11:00 UTC. tm counts years from 1900 and months from 0.
    const engine::Instant as_utc = engine::utc_instant({.year = parts.tm_year + 1900,
                                                        .month = parts.tm_mon + 1,
                                                        .day = parts.tm_mday,
                                                        .hour = parts.tm_hour,
                                                        .minute = parts.tm_min,
                                                        .second = parts.tm_sec});
    return platform::SimulatedClock(as_utc - *offset, *offset);
  }
  if (!dated || !zone.empty())
    throw std::runtime_error(fmt::format("'{}' is not a date like '2026-03-04 12:00:00 [+0100]'", local_time));
  // Lets mktime find out whether summer time holds on that date; the zero from the initialiser
  // would claim that it does not.
  parts.tm_isdst = -1;
  const auto start = static_cast<engine::Instant>(std::mktime(&parts));
  return platform::SimulatedClock(start, platform::zone_offset_at);
}

std::unique_ptr<engine::Storage> storage_in(const std::string& home) {
  if (home.empty()) return std::make_unique<platform::MemoryStorage>();
  return std::make_unique<platform::FileStorage>(home);
}

/// A home on disk is played by one game at a time, as the game's own is.
std::unique_ptr<platform::FolderLock> lock_of(const std::string& home) {
  if (home.empty()) return nullptr;
  auto lock = std::make_unique<platform::FolderLock>(home);
  if (lock->state() == platform::FolderLock::State::taken)
    throw std::runtime_error(fmt::format("the game is open already on {}", home));
  return lock;
}

/// A folder's path below assets/, which its pages are named for.
std::string_view name_of(engine::Folder folder, const engine::Manifest& manifest) {
  // The folder must have a page in the manifest. A file such as assets/rooms/park-0.png gives
  // rooms/park: cut at the last dash, then after the first slash.
  const std::string_view file = std::ranges::find(manifest.pages, folder, &engine::PageData::folder)->file;
  return file.substr(0, file.rfind('-')).substr(file.find('/') + 1);
}

}  // namespace

// options_ is declared first, and the other members read it rather than the parameter, which has
// been moved from by then.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      library_(platform::data_folder(), options_.arriving),
      renderer_(options_.display,
                options_.pixels ? OffscreenRenderer::Pixels::on_demand : OffscreenRenderer::Pixels::off),
      sound_device_(options_.audible ? std::make_unique<platform::SdlMixer>(library_) : nullptr),
      display_(options_.display),
      storage_(storage_in(options_.home)),
      lock_(lock_of(options_.home)),
      clock_(clock_at(options_.date)) {
  // Comes after the lock, so that the save of a game that is open elsewhere is not overwritten.
  if (!options_.save.empty()) storage_->write(save_file_name, options_.save);
  mixer_.on_start = [this](engine::Sound sound) { print("sound " + library_[sound].name); };
  services_.on_event = [this](std::string_view event) { print(fmt::format("event {}", event)); };
  services_.on_notification = [this](const Notification& notification) {
    print(fmt::format("notify {} {}", notification.tag, engine::rounded(notification.time - clock_.now())));
  };
}

// game_ is declared last and so destroyed first, while the devices and the storage it was given
// still exist.
Driver::~Driver() = default;

Game& Driver::game() {
  if (!game_) {
    engine::Mixer& mixer = sound_device_ ? *sound_device_ : mixer_;
    const engine::Platform machine{library_,      renderer_,       mixer,
                                   display_,      *storage_,       clock_,
                                   options_.seed, options_.system, platform::threads_here()};
    game_ = std::make_unique<Game>(machine, services_, all_places());
    if (options_.touch_laptop) game_->record._demo2in1 = true;
    game_->on_room = [this](int number) {
      rooms_entered_.push_back(number);
      print(fmt::format("room {}", number));
    };
    game_->canvas.on_late_load = [this](engine::Folder folder, std::string_view picture) {
      report_late_load(folder, picture);
    };
  }
  return *game_;
}

void Driver::report_late_load(engine::Folder folder, std::string_view picture) {
  // A cover of 1 hides the room, so a load then goes unreported; at 0.9 the room shows and the
  // load counts.
  if (game_->curtain.cover >= 1) return;
  ++late_loads_;
  print(fmt::format("late-load {} {}", name_of(folder, library_.manifest()), picture));
}

void Driver::run(std::string_view script) { drive::run_script(*this, script, drive::plays_folder()); }

bool Driver::run_line(std::string_view line, const std::filesystem::path& folder) {
  return drive::run_command(*this, line, folder);
}

void Driver::run_frame() {
  // Once the game has ended, the clock stands still and no frame is played, however many are asked
  // for.
  if (game().quitting()) return quit();
  clock_.advance_frames(options_.dt);
  game_->run_frame(input_, options_.dt);
  // Fields left out fall back to their defaults, so a press, a release or a key lasts one frame,
  // while a held pointer stays held.
  input_ = {.screen_pointer = input_.screen_pointer,
            .held = input_.held,
            .focused = input_.focused,
            .suspended = input_.suspended};
  // Has to come before the check below, or the game would be ended although may_quit forbids it.
  if (!may_quit) game_->cancel_quit();
  if (game_->quitting()) quit();
}

void Driver::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) run_frame();
}

void Driver::until(const std::function<bool()>& holds, int most_frames) {
  // The condition is asked before each frame, so one that holds already runs none. With
  // most_frames at 3 it is asked up to four times, with three frames between.
  for (int frame = 0; !holds(); ++frame) {
    if (game().quitting()) throw std::runtime_error("the game has ended");
    if (frame == most_frames)
      throw std::runtime_error(fmt::format("not so after {} frames, in room {}", most_frames, game_->room_number()));
    run_frame();
  }
}

void Driver::go_to(Room room) {
  if (room <= Room::init) {
    relaunch();
    return until_room(room);
  }
  bool asked = false;
  until([&] {
    if (!game().curtain_idle()) return false;
    // Even when the game is in the room already, the room is asked for once before that counts. If
    // the curtain settles on another room, it is asked for again.
    if (asked && game_->room() == room) return true;
    sc_goto_room(*game_, room);
    asked = true;
    return false;
  });
}

void Driver::until_room(Room room) {
  const std::size_t since = rooms_entered_.size();
  const auto entered_and_left = [&] {
    // Looked up from an index each time, as the vector may move when it grows. A later entry means
    // that the room was left: after 2, 3 room 2 has come and gone, after 3, 2 it has only come.
    const auto entered = std::ranges::find(rooms_entered_.begin() + static_cast<std::ptrdiff_t>(since),
                                           rooms_entered_.end(), room, [](int number) { return room_of(number); });
    return entered != rooms_entered_.end() && entered + 1 != rooms_entered_.end();
  };
  // The boot and start-up rooms never open the curtain: they count as soon as they are entered.
  const bool passes_on = room <= Room::init;
  until([&] { return (game().room() == room && (passes_on || game_->curtain_idle())) || entered_and_left(); });
}

void Driver::relaunch() {
  if (game_) {
    quit();
    game_.reset();
  }
  // The pointer's place, the focus and the background state outlast the launch, but a held pointer
  // is let go without a release.
  input_ = {.screen_pointer = input_.screen_pointer, .focused = input_.focused, .suspended = input_.suspended};
}

void Driver::tap(Point at) {
  press(at);
  wait(2);
  release();
  // On a touch laptop a tap begins at its release, and what it pressed acts in the frame after.
  if (game().record._demo2in1) wait(1);
}

void Driver::press(Point at) {
  input_.screen_pointer = at;
  input_.pressed = input_.held = true;
  run_frame();
}

void Driver::move(Point to, int frames) {
  for (int left = std::max(frames, 1); left > 0; --left) {
    // Each step covers an equal share of what is left: from 0 to 12 in 3 frames goes to 4, 8 and
    // 12. The last step takes the target itself, free of rounding.
    input_.screen_pointer = left == 1 ? to : pointer() + (to - pointer()) / left;
    run_frame();
  }
}

void Driver::release() {
  input_.released = std::exchange(input_.held, false);
  run_frame();
}

void Driver::key(bool engine::Input::*which) {
  input_.*which = true;
  run_frame();
}

void Driver::seed_save(std::string_view section, std::string_view key, std::string_view value) {
  if (game_) throw std::runtime_error("the save file can be set only before the game starts");
  // Starts from what is stored, so that the other entries are kept. After relaunch() this is
  // allowed again until game() is next called.
  engine::Ini save = stored_save();
  save.write_text(section, key, value);
  if (!storage_->write(save_file_name, save.text())) throw std::runtime_error("cannot store the save file");
}

engine::Ini Driver::stored_save() { return engine::Ini(storage_->read(save_file_name).value_or("")); }

std::string Driver::screenshot() {
  game().render();
  return renderer_.png();
}

void Driver::quit() { game().end_game(); }

void Driver::print(std::string_view line) {
  if (options_.out != nullptr)
    *options_.out << line << '\n';
  else
    output_.append(line).push_back('\n');
}

std::string Driver::take_output() { return std::exchange(output_, {}); }

}  // namespace pemma
