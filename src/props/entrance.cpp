/*
 * Leads the child from one room to another: a prop decides in `tapped()` whether to let the tap
 * through, and `enter` then does the leaving in a fixed order. A plain door adds no refusal of its
 * own.
 */
#include "props/entrance.h"

#include "assets/sounds.h"
#include "flow/sound.h"
#include "flow/transition.h"

namespace pemma {

void Entrance::enter(Room room, Sound sound, Request request) {
  sc_play_sound(game, sound);
  if (request != request_none) sc_set_request_reward(game, request);
  mark_used();
  // Comes last, once the request and the first use are noted.
  sc_goto_room(game, room);
}

Sound Entrance::cheer() const { return game.random.pick({sd_go_to, sd_go_to2}); }

Door::Door(Game& owner, Point at, Picture shown, bool& used, Room leads_to, const DoorSign& sign,
           const PropRules& rules)
    : Entrance(owner, at, shown, used, rules), leads_to_(leads_to), sign_(sign) {}

void Door::tapped() { enter(leads_to_, sd_door); }

void Door::draw(Canvas& canvas) {
  draw_self(canvas);
  // Drawn between the door and its glow, so that the light falls on the sign too.
  canvas.draw(sign_.picture, pos + sign_.offset * sf, {.scale = sign_.scale * sf, .angle = sign_.angle, .alpha = 0.8});
  draw_glow(canvas);
}

}  // namespace pemma
