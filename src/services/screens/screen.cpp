/*
 * Opens the screens that services ask for and diverts the frame's input to the open one.
 */
#include "services/screens/screen.h"

#include <algorithm>

#include "assets/services/screens.h"
#include "core/veil.h"

namespace pemma {
namespace {

void open_screen(Game& game, ScreenRequest request) {
  // Any earlier screen goes first, so a new request replaces it.
  game.destroy_all<ServiceScreen>();
  if (request.kind == ScreenRequest::ad_card) {
    show_ad_card(game);
  } else if (request.kind == ScreenRequest::reward_clip) {
    show_reward_clip(game);
  } else {
    show_standings(game, std::move(request));
  }
}

}  // namespace

ServiceScreen::ServiceScreen(Game& owner) : Object(owner, owner.room_box().centre()) {
  updates_while_paused = true;
  on_pause = OnPause::keep;
  depth = layer::curtain - 10;
}

void ServiceScreen::take_input() {
  Input& input = game.input;
  // Copy first, then clear: the screen keeps the input and the game beneath sees none.
  input_ = input;
  input.pressed = input.held = input.released = input.touched = input.back_key = false;
}

void ServiceScreen::dim_the_game(Canvas& canvas, double share) const {
  draw_veil(game, canvas, 0.8 * std::min(share, 1.0));
}

void serve_screen_requests(Game& game) {
  // Opening comes before the input is handed out, so a new screen already gets this frame's.
  if (auto request = game.services.take_screen_request()) open_screen(game, std::move(*request));
  if (auto* screen = game.first<ServiceScreen>()) screen->take_input();
}

}  // namespace pemma
