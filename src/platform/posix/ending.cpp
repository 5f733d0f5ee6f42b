#include "platform/ending.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/desktop/ending_requests.h"

namespace platform {
namespace {

constexpr int ends[] = {SIGTERM, SIGINT};

/// The process that shows the box that is up: SDL shows each box from a child process that it forks, and waits for it.
/// That child writes its number here itself, into memory that it shares with the game.
std::atomic<pid_t>* box = nullptr;
std::atomic<bool> box_coming_up{false};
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
  if (!box_coming_up.load() || ::pthread_equal(::pthread_self(), box_thread) == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (box != nullptr) box->store(::getpid());
}

/// The box's process may not have told its number yet.
void end_the_box() {
  if (const pid_t child = box != nullptr ? box->load() : 0; child > 0) ::kill(child, SIGKILL);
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

void box_coming() {
  box_thread = ::pthread_self();
  box_coming_up = true;
}

void box_gone() {
  box_coming_up = false;
  if (box != nullptr) box->store(0);
}

}  // namespace platform
