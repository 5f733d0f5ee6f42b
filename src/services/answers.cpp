#include "services/answers.h"

namespace pemma {

ServiceController::ServiceController(Game& owner) : Object(owner) {
  persistent = updates_while_paused = true;
  on_pause = OnPause::keep;
  visible = false;
}

void deliver_service_answers(Game& game) {
  for (ServiceController& controller : game.each<ServiceController>()) controller.take_answers();
}

}  // namespace pemma
