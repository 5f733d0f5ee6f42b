#pragma once

#include "core/object.h"
#include "core/services.h"

namespace pemma {

/// A screen that the game shows on behalf of an outside service. Like a real service's it lies over everything,
/// and the game beneath it runs on without seeing the pointer or the back key.
class ServiceScreen : public Object {
 public:
  explicit ServiceScreen(Game& owner);

  void draw(Canvas& /*canvas*/) override {}
  /// Keeps this frame's input for itself.
  void take_input();

 protected:
  void dim_the_game(Canvas& canvas, double share) const;

  Input input_;
};

void show_ad_card(Game& game);
void show_reward_clip(Game& game);
void show_standings(Game& game, ScreenRequest request);

/// The clip brings its own tune, so the room's music keeps quiet.
bool reward_clip_is_playing(const Game& game);

/// Opens the screen that the services have asked for, if any, and gives an open one the frame's input.
void serve_screen_requests(Game& game);

}  // namespace pemma
