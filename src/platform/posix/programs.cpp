#include "platform/desktop/programs.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {

struct InstalledPrograms::Children {
  std::vector<pid_t> running;
};

InstalledPrograms::InstalledPrograms() : children_(std::make_unique<Children>()) {}

/// What has ended is waited for, and what ends soon after, such as a reminder's command, for a moment, so that none is
/// left behind unwaited; what goes on longer, such as a browser, outlives the game.
InstalledPrograms::~InstalledPrograms() {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (;;) {
    std::erase_if(children_->running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    if (children_->running.empty() || std::chrono::steady_clock::now() >= give_up) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool InstalledPrograms::start(std::vector<std::string> words) {
  std::erase_if(children_->running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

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
  // Nor does it inherit the signals that the game leaves to one thread of its own.
  sigset_t none;
  sigemptyset(&none);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

  pid_t child = 0;
  const bool started = ::posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ) == 0;
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&files);
  if (started) children_->running.push_back(child);
  return started;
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
