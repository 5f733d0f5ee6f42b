/*
 * Holds the tables that tie a menu role to its room and its icon, with the lookups both older
 * menus share. A role missing from a table is an ordinary case, answered with null or an empty
 * MenuIcon, and the callers test for it.
 */
#include "ui/legacy/menu_roles.h"

#include <algorithm>

#include "assets/progression.h"
#include "assets/sounds.h"
#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"

namespace pemma {
namespace {

constexpr std::array<MenuRoom, 6> rooms{{
    {MenuRole::shop, Room::shop, "Shop", need_overall},
    {MenuRole::bathroom, Room::bathroom, "Bathroom", need_hygiene},
    {MenuRole::bedroom, Room::bedroom, "Bedroom", need_tiredness},
    {MenuRole::kitchen, Room::kitchen, "Kitchen", need_hunger},
    {MenuRole::living, Room::living, "Living Room", need_environment},
    {MenuRole::pool, Room::pool, "Pool", need_fun},
}};

constexpr double hud_icon = 1.3 * sf;
constexpr std::array<std::pair<MenuRole, MenuIcon>, 11> icons{{
    {MenuRole::bathroom, {s_hud_bathroom, hud_icon}},
    {MenuRole::bedroom, {s_hud_bedroom, hud_icon}},
    {MenuRole::kitchen, {s_hud_kitchen, hud_icon}},
    {MenuRole::living, {s_hud_living, hud_icon}},
    {MenuRole::pool, {s_hud_pool, hud_icon}},
    {MenuRole::home, {s_hud_home, hud_icon}},
    {MenuRole::paused, {s_hud_pause, hud_icon}},
    {MenuRole::music, {s_gui_music_icon, 0.5}},
    {MenuRole::sound, {s_gui_sound_icon, 0.5}},
    {MenuRole::unlock_everything, {s_gui_lock, 0.5}},
    {MenuRole::coins, {s_gui_star, 0.6}},
}};

}  // namespace

const MenuRoom* room_for(MenuRole role) {
  const auto* found = std::ranges::find(rooms, role, &MenuRoom::role);
  // The pointer leads into a constant table, so it stays valid and is not to be freed.
  return found == rooms.end() ? nullptr : found;
}

// Does not ask whether the player is already in the room or whether the pool is open; both menus
// settle that before they call it.
void travel_to(Game& game, Room room) {
  sc_play_sound(game, game.random.pick({sd_go_to, sd_go_to2}));
  sc_goto_room(game, room);
}

// Buying the pool does not raise its older flag, and it must not be offered a second time.
bool pool_is_open(const Game& game) {
  constexpr int pool_flag = 1;
  // Either one is enough: the raised flag, or the pool among the things owned.
  return game.record._is_unlocked.at(pool_flag) || owns(game, Item::swimming_pool);
}

MenuIcon icon_for(MenuRole role) {
  for (const auto& [owner, icon] : icons)
    if (owner == role) return icon;
  // The shop, the quality levels, the challenges and the exit end up here.
  return {};
}

}  // namespace pemma
