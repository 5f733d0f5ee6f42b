#include "platform/desktop/ending_requests.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ending.h"

namespace platform {
namespace {

std::atomic<bool> ended{false};
std::atomic<bool> box_is_up{false};

}  // namespace

void end_the_game(const std::function<void()>& end_box) {
  ended = true;
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  }
  while (box_is_up) {
    end_box();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool told_to_end() { return ended.load(); }

void while_a_box_is_up(const std::function<void()>& show) {
  box_coming();
  // Said to be up before the request is looked at, so that a request that comes meanwhile either is seen here or sees
  // the box and ends it.
  box_is_up = true;
  if (!ended) show();
  box_is_up = false;
  box_gone();
}

}  // namespace platform
