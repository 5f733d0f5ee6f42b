#include "platform/desktop/programs.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// Each program started is waited for by a thread of its own, as soon as it ends, so that none is left unwaited
/// while the game plays. The threads may outlive this.
struct InstalledPrograms::Children {
  struct Running {
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;
  };
  std::shared_ptr<Running> running = std::make_shared<Running>();
};

InstalledPrograms::InstalledPrograms() : children_(std::make_unique<Children>()) {}

/// What ends soon, such as a reminder's command, is waited for a moment, so that none is left behind unwaited; what
/// goes on longer, such as a browser, outlives the game.
InstalledPrograms::~InstalledPrograms() {
  Children::Running& running = *children_->running;
  std::unique_lock held(running.lock);
  running.ended.wait_for(held, std::chrono::seconds(1), [&] { return running.count == 0; });
}

bool InstalledPrograms::start(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // It gets none of the game's files, and does not end with the game's terminal.
  posix_spawn_file_actions_t files;
  ::posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    ::posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  ::posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  // Nor does it inherit the signals that the game leaves to one thread of its own, nor the broken pipes that it
  // passes over.
  sigset_t none;
  sigemptyset(&none);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t pipes;
  sigemptyset(&pipes);
  sigaddset(&pipes, SIGPIPE);
  ::posix_spawnattr_setsigdefault(&attributes, &pipes);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  const bool started = ::posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ) == 0;
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&files);
  if (!started) return false;
  const std::shared_ptr<Children::Running> running = children_->running;
  {
    const std::lock_guard held(running->lock);
    ++running->count;
  }
  std::thread([running, child] {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    const std::lock_guard held(running->lock);
    --running->count;
    running->ended.notify_all();
  }).detach();
  return true;
}

// Started directly, because SDL_OpenURL reports success even where there is no opener.
bool InstalledPrograms::open(std::string_view address) { return start({"xdg-open", std::string(address)}); }

namespace {

bool is_connected(const ifaddrs& link) {
  if (link.ifa_addr == nullptr || (link.ifa_flags & IFF_LOOPBACK) != 0 || (link.ifa_flags & IFF_RUNNING) == 0)
    return false;
  return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool has_network() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, ::freeifaddrs);
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next)
    if (is_connected(*link)) return true;
  return false;
}

}  // namespace platform
