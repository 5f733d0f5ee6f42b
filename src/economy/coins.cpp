/*
 * Changes the coin count in the record without saving it.
 */
#include "economy/coins.h"

#include "core/game.h"
#include "core/sound.h"

namespace pemma {

void earn(Game& game, int coins) { game.record._stars += coins; }

void earn(Game& game, int coins, Sound sound) {
  earn(game, coins);
  sc_play_sound(game, sound);
}

bool spend(Game& game, int coins) {
  // With 50 coins a price of 50 passes and leaves 0; 51 is refused.
  if (game.record._stars < coins) return false;
  game.record._stars -= coins;
  return true;
}

}  // namespace pemma
