#include "platform/ending.h"

namespace platform {

// Windows ends a program by closing its windows, its boxes among them, which each closes as it would by its button.
void listen_for_end() {}
bool told_to_end() { return false; }
void while_a_box_is_up(const std::function<void()>& show) { show(); }

}  // namespace platform
