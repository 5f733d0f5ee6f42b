#include <emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <random>

#include "app/places.h"
#include "characters/hands.h"
#include "core/game.h"
#include "core/save.h"
#include "platform/arriving_data.h"
#include "platform/file_storage.h"
#include "platform/frame_gate.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/synced_storage.h"
#include "platform/system_clock.h"
#include "platform/threads.h"
#include "platform/web/browser.h"
#include "platform/web/web_display.h"
#include "platform/web/web_services.h"
#include "ui/dialogs/panel.h"

namespace {

constexpr const char* title = "Pemma Zindle";
// Where the page puts the game's data that the first screens need, and the files that it brought back from IndexedDB.
constexpr const char* data_folder = "/data";
constexpr const char* home_folder = "/home/pemma";

/// The game in a page. It lives as long as the page does: the browser calls it for each of the display's frames.
struct WebGame {
  platform::ArrivingData data{data_folder,
                              [](const std::string& file) { platform::browser::fetch_data(data_folder, file); }};
  const engine::Library library{data_folder, &data};
  platform::SdlWindow window{title, "", false};  // the page shows the icon
  platform::WebDisplay display{window};
  platform::FileStorage files{home_folder};
  platform::SyncedStorage storage{files, platform::browser::keep};
  platform::SdlMixer mixer{library};
  const platform::SystemClock clock{};
  platform::WebServices services{storage};
  pemma::Game game{{.library = library,
                    .renderer = window.renderer(),
                    .mixer = mixer,
                    .display = display,
                    .storage = storage,
                    .clock = clock,
                    .seed = std::random_device{}(),
                    .system = engine::System::desktop,
                    .threads = platform::threads_here()},
                   services,
                   pemma::all_places()};
  platform::FrameGate gate;
  int frames = 0;
  bool stopped = false;           ///< another tab plays on, and this one keeps nothing more
  int lost_asked_before = 0;      ///< how often the game had asked after a file that could not be had
  bool asked_after_lost = false;  ///< at the last frame

  void run_frame(engine::Input input, double step) {
    game.run_frame(input, step);
    ++frames;
    storage.flush();
    // A room whose files could not be had was not gone into: the parent hears why, each time it is tried. The game
    // asks after its files over a frame or two, and so the first frame that asks tells.
    const int lost_asked = data.progress().lost_asked;
    if (lost_asked > lost_asked_before && !asked_after_lost) platform::browser::report_failure("network");
    asked_after_lost = lost_asked > lost_asked_before;
    lost_asked_before = lost_asked;
    // Said once, to the parent, as soon as the damaged save has been kept aside.
    if (const auto kept = game.save.take_kept_copy())
      platform::browser::report_kept_save(*kept, !game.tutorial_finished());
  }

  /// Everything she sees, at once: a page that is left or frozen may be ended without a word.
  void store_all() {
    if (stopped) return;
    pemma::store_whole_game(game);
    storage.flush();
  }

  // Why the game is away: the page is hidden, or the tablet is turned upright, where the page asks for it to be
  // turned back. While away, nothing runs.
  bool hidden = false;
  bool upright = false;

  bool away() const { return hidden || upright; }

  void set_away(bool now_hidden, bool now_upright) {
    const bool was_away = away();
    hidden = now_hidden;
    upright = now_upright;
    if (away() && !was_away) leave();
    if (!away() && was_away) come_back();
  }

  /// The game pauses as it does when its window loses focus.
  void leave() {
    engine::Input input = window.read_input(game.room_size);
    input.focused = false;
    input.suspended = true;
    run_frame(input, 1);
    mixer.set_paused(true);
  }

  void stop() {
    stopped = true;
    mixer.set_paused(true);
  }

  void come_back() {
    mixer.set_paused(false);
    gate.restart();
  }
};

std::unique_ptr<WebGame> web;

/// As the page's picture of the turning tablet, which a square window shows too, so that no game runs under it.
bool is_upright() {
  const engine::PixelSize size = platform::browser::window_pixels();
  return size.height >= size.width;
}

EM_BOOL next_frame(double time_ms, void* /*user*/) {
  if (web->stopped) return EM_FALSE;
  if (web->away()) return EM_TRUE;
  if (const auto step = web->gate.at(time_ms)) {
    web->run_frame(web->window.read_input(web->game.room_size), *step);
    web->game.render();
    web->window.renderer().present();
  }
  if (!web->game.quitting()) return EM_TRUE;
  web->game.end_game();
  web->storage.flush();
  return EM_FALSE;
}

EM_BOOL visibility_changed(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*user*/) {
  if (web->stopped) return EM_FALSE;
  web->set_away(event->hidden != 0, web->upright);
  return EM_FALSE;
}

EM_BOOL resized(int /*type*/, const EmscriptenUiEvent* /*event*/, void* /*user*/) {
  if (web->stopped) return EM_FALSE;
  web->set_away(web->hidden, is_upright());
  return EM_FALSE;
}

const char* leaving(int /*type*/, const void* /*reserved*/, void* /*user*/) {
  if (web->stopped) return nullptr;
  web->game.end_game();
  web->storage.flush();
  return nullptr;
}

}  // namespace

// What the site's tests watch the game by: the room shown, how many frames it has run, how much of the data that
// comes while she plays has arrived (or could not be had), how many of its files the game waits for now, the
// longest that it waited for one, whether the curtain is drawn over the room, and which dialog is open (-1 none).
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_room() { return web ? web->game.room_number() : -1; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_dialog() {
  if (web)
    for (const auto& panel : web->game.each<pemma::o_gui_panel_external>()) return panel.dialog_type;
  return pemma::dlg_none;
}
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_frames() { return web ? web->frames : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_data_arrived() { return web ? web->data.progress().arrived : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_data_missing() { return web ? web->data.progress().missing : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_data_total() { return web ? web->data.progress().total : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_data_awaited() { return web ? web->data.progress().awaited : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_curtain_closed() {
  return web && (web->game.curtain.cover > 0 || web->game.curtain.load_next) ? 1 : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE double pemma_data_longest_wait_ms() {
  return web ? web->data.progress().longest_wait_ms : 0;
}

// The fingers of the hands shown, which the site's tests tap as a child does: how many there are, and of the Nth the
// point it rests on, the point farthest from that (the top of its bob, or where it carries a thing to) and whether
// it shows a drag, in design units.
extern "C" EMSCRIPTEN_KEEPALIVE int pemma_fingers() {
  return web ? static_cast<int>(pemma::finger_paths(web->game).size()) : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE double pemma_finger(int nth, int what) {
  if (!web) return 0;
  const auto paths = pemma::finger_paths(web->game);
  if (nth < 0 || static_cast<std::size_t>(nth) >= paths.size()) return 0;
  const pemma::FingerPath& path = paths[static_cast<std::size_t>(nth)];
  switch (what) {
    case 0:
      return path.rest.x / pemma::sf;
    case 1:
      return path.rest.y / pemma::sf;
    case 2:
      return path.far_end.x / pemma::sf;
    case 3:
      return path.far_end.y / pemma::sf;
    default:
      return path.through.size() > 2 ? 1 : 0;
  }
}

// What the page asks of the game: to store its whole state now (as the page is hidden or frozen, or its database was
// made again), and to stop for good, as another tab takes over.
extern "C" EMSCRIPTEN_KEEPALIVE void pemma_store_all() {
  if (web) web->store_all();
}
extern "C" EMSCRIPTEN_KEEPALIVE void pemma_stop() {
  if (web) web->stop();
}

// The page's answer to a fetch of the data that comes while she plays.
extern "C" EMSCRIPTEN_KEEPALIVE void pemma_data_came(const char* file, int came) {
  if (web) web->data.arrived(file, came != 0);
}

int main() {
  try {
    web = std::make_unique<WebGame>();
    // The start-up rooms show nothing; the first picture comes with the window.
    while (web->game.room() <= pemma::Room::init && !web->game.quitting()) web->run_frame({}, 1);
    web->window.open();
  } catch (const platform::UnreadableFile& save) {
    platform::browser::report_unreadable_save(std::filesystem::path(save.path()).filename().string());
    return 1;
  } catch (const std::exception& error) {
    platform::browser::report_failure(error.what());
    return 1;
  }
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, resized);
  web->set_away(false, is_upright());
  emscripten_set_beforeunload_callback(nullptr, leaving);
  emscripten_request_animation_frame_loop(next_frame, nullptr);
  return 0;
}
