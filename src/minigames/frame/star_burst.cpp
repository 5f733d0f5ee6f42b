/*
 * Sets up the stars that `burst` throws out in all directions and that fade to nothing within
 * their short lives.
 */
#include "minigames/frame/star_burst.h"

#include "assets/minigames/frame.h"

namespace pemma {

o_star_burst::o_star_burst(Game& owner, Pace pace, double largest)
    : Object(owner),
      stars_(owner, {.picture = s_games_star,
                     .size = {0.2, largest, -0.01, 0.01},
                     .speed = {2, 5 * sf, 0, 0.01 * sf},
                     .direction = {0, 360, 0, 15 * sf},
                     .orientation = {0, 360, 0, 25 * sf},
                     .faces_motion = true,
                     .alpha = {1, 0.5, 0},
                     .life = {20, 45}}) {
  depth = -10;
  // At the doubled pace the particles also move by themselves, besides the advance in `update`.
  stars_.moves_by_itself = pace == Pace::doubled;
}

}  // namespace pemma
