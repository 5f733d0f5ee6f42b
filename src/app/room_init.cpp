/*
 * Picks the object that starts each room: one for boot, one for init, and for any other a preparer
 * that does all its work in its constructor.
 */
#include "app/room_init.h"

#include "app/start_up.h"
#include "characters/characters.h"
#include "core/place.h"
#include "progression/rewards.h"
#include "render/render.h"

namespace pemma {

o_room_init::o_room_init(Game& owner) : Object(owner) {
  const Room room = game.room();
  restore_cat_messes(game);
  sc_reward_prop_check_spawn(game);
  prewarm_weather(game);
  // Kept only on entering the shop, so it still names the room she came from while she is there.
  if (room != Room::shop) record.room_before_shop.reset();
  record.mini_game = game_none;

  game.place().set_up(game);
  if (is_house(room)) sc_check_cat_found(game);
  if (is_house(room) || room == Room::park || room == Room::worldmap) sc_check_pemma_found(game);
}

void enter_room(Game& game) {
  if (game.room() == Room::boot) {
    game.create<o_preload>();
  } else if (game.room() == Room::init) {
    game.create<o_init>();
  } else {
    game.create<o_room_init>();
  }
}

}  // namespace pemma
