#include "engine/say.h"

#include <cstdio>

namespace engine {

void say(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  // The next line is tried afresh: the disk may have room again.
  std::clearerr(stderr);
}

}  // namespace engine
