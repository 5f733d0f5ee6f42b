/*
 * Sets up controllers that outlast rooms and pauses unseen, and lets each take its answers before
 * the service screens are served.
 */
#include "services/answers.h"

#include "services/screens/screen.h"

namespace pemma {

ServiceController::ServiceController(Game& owner) : Object(owner) {
  persistent = updates_while_paused = true;
  on_pause = OnPause::keep;
  visible = false;
}

void deliver_service_answers(Game& game) {
  for (ServiceController& controller : game.each<ServiceController>()) controller.take_answers();
  serve_screen_requests(game);
}

}  // namespace pemma
