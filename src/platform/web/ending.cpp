#include "platform/ending.h"

namespace platform {

// A page shows no box of its own: the page around the game says what is wrong.
void listen_for_end() {}
bool told_to_end() { return false; }
void has_ended() {}
void while_a_box_is_up(const std::function<void()>& show) { show(); }

}  // namespace platform
