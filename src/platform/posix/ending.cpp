#include "platform/ending.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/say.h"
#include "platform/desktop/ending_requests.h"
#include "platform/sdl/window_manager.h"

namespace platform {
namespace {

/// A closed terminal sends SIGHUP, and systemd sends it right after SIGTERM.
constexpr int ends[] = {SIGTERM, SIGINT, SIGHUP};

/// The process that shows the box that is up: SDL shows each box from a child process that it forks, and waits for it.
/// That child writes its number here itself, into memory that it shares with the game.
std::atomic<pid_t>* box = nullptr;
std::atomic<bool> box_coming_up{false};
pthread_t box_thread;
pid_t game_process = 0;
pthread_t game_thread;
/// How the game ends and stores, where it cannot go on to its end.
std::function<void()> end_at_once;

sigset_t end_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : ends) sigaddset(&signals, signal);
  return signals;
}

/// The game opens its own files close-on-exec, its locks and its save among them, so that no program it starts has
/// them; the box's copy of the game closes them too, so that it holds none of them, even should it outlive the game.
/// What SDL hands the copy is not marked so, and stays open. Nothing here may allocate memory.
void let_go_of_the_games_files() {
  const int listing = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  alignas(dirent64) char entries[4096];
  for (long size = 0; (size = ::getdents64(listing, entries, sizeof entries)) > 0;)
    for (long at = 0; at < size;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      int file = 0;
      for (const char* digit = entry->d_name; *digit >= '0' && *digit <= '9'; ++digit)
        file = file * 10 + (*digit - '0');
      const int flags = file > STDERR_FILENO && file != listing ? ::fcntl(file, F_GETFD) : -1;
      if (flags >= 0 && (flags & FD_CLOEXEC) != 0) ::close(file);
    }
  ::close(listing);
}

/// In a child that the thread showing a box forks, which is what SDL shows the box from: it ends with the game,
/// however the game ends, and so no box is left behind.
void in_forked_child() {
  if (!box_coming_up.load() || ::pthread_equal(::pthread_self(), box_thread) == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A game that ended before that was asked for sends no signal: the copy has been handed to another parent.
  if (::getppid() != game_process) ::_exit(EXIT_FAILURE);
  if (box != nullptr) box->store(::getpid());
  let_go_of_the_games_files();
}

/// The box's process may not have told its number yet.
void end_the_box() {
  if (const pid_t child = box != nullptr ? box->load() : 0; child > 0) ::kill(child, SIGKILL);
}

/// The display has gone from under the game, on the thread that found it so: Xlib ends the program as soon as this
/// returns, so it does not return. The game's own thread ends the game and stores what she did, as when it is told to
/// end; another of its threads has that done by the game's own. A box's copy of the game has nothing to store.
[[noreturn]] void display_gone() {
  if (::getpid() != game_process) ::_exit(EXIT_FAILURE);
  if (::pthread_equal(::pthread_self(), game_thread) == 0) {
    end_the_game(end_the_box);
    for (;;) ::pause();
  }
  engine::say("The display has gone, so the game ends.");
  static bool ending = false;
  if (end_at_once && !std::exchange(ending, true)) end_at_once();
  ::_exit(EXIT_SUCCESS);
}

/// The requests come to this thread alone.
void take_requests() {
  const sigset_t signals = end_signals();
  for (;;) {
    int signal = 0;
    if (::sigwait(&signals, &signal) == 0) end_the_game(end_the_box);
  }
}

}  // namespace

void listen_for_end() {
  game_process = ::getpid();
  game_thread = ::pthread_self();
  // A standard stream that the game was started without is opened on nothing, so that no file of the game's takes its
  // place and its lines.
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
    if (::fcntl(stream, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
  // A pipe that nobody reads any more takes no line, and does not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  const sigset_t signals = end_signals();
  // Every thread started from here on inherits the mask, so that only the listener takes them.
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  void* shared = ::mmap(nullptr, sizeof(std::atomic<pid_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared != MAP_FAILED) box = new (shared) std::atomic<pid_t>(0);
  ::pthread_atfork(nullptr, nullptr, in_forked_child);
  std::thread(take_requests).detach();
}

// A signal's request ends with the game's own end.
void has_ended() {}

void when_the_display_goes(std::function<void()> end) {
  end_at_once = std::move(end);
  sdl::on_broken_display(display_gone);
}

void box_coming() {
  box_thread = ::pthread_self();
  box_coming_up = true;
}

void box_gone() {
  box_coming_up = false;
  if (box != nullptr) box->store(0);
}

}  // namespace platform
