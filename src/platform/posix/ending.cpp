#include "platform/ending.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {
namespace {

constexpr int ends[] = {SIGTERM, SIGINT};

std::atomic<bool> ended{false};

/// The process that shows the box that is up: SDL shows each box from a child process that it forks, and waits for it.
/// That child writes its number here itself, into memory that it shares with the game.
std::atomic<pid_t>* box = nullptr;
std::atomic<bool> box_is_up{false};
pthread_t box_thread;

sigset_t end_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : ends) sigaddset(&signals, signal);
  return signals;
}

/// In a child that the thread showing a box forks, which is what SDL shows the box from: it ends with the game,
/// however the game ends, and so no box is left behind.
void in_forked_child() {
  if (!box_is_up.load() || ::pthread_equal(::pthread_self(), box_thread) == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (box != nullptr) box->store(::getpid());
}

/// The requests come to this thread alone, which ends the box that is up and asks the game to end as its window does.
void take_requests() {
  const sigset_t signals = end_signals();
  for (;;) {
    int signal = 0;
    if (::sigwait(&signals, &signal) != 0) continue;
    ended = true;
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    }
    // The box's process may not have told its number yet.
    while (box_is_up) {
      if (const pid_t child = box != nullptr ? box->load() : 0; child > 0) ::kill(child, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

}  // namespace

void listen_for_end() {
  const sigset_t signals = end_signals();
  // Every thread started from here on inherits the mask, so that only the listener takes them.
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  void* shared = ::mmap(nullptr, sizeof(std::atomic<pid_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared != MAP_FAILED) box = new (shared) std::atomic<pid_t>(0);
  ::pthread_atfork(nullptr, nullptr, in_forked_child);
  std::thread(take_requests).detach();
}

bool told_to_end() { return ended.load(); }

void while_a_box_is_up(const std::function<void()>& show) {
  if (ended) return;
  box_thread = ::pthread_self();
  box_is_up = true;
  show();
  box_is_up = false;
  if (box != nullptr) box->store(0);
}

}  // namespace platform
