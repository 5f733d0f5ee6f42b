#pragma once

#include <string_view>

#include "core/record/record.h"

// What the buttons of the older pause menu and the older room menu stand for.

namespace pemma {

enum class MenuRole {
  shop = -1,
  bathroom = 0,
  bedroom = 1,
  kitchen = 6,
  living = 7,
  home = 9,  ///< only an icon
  music = 10,
  paused = 12,  ///< only an icon
  sound = 15,
  pool = 18,
  quality_high = 19,
  quality_medium = 20,
  quality_low = 21,
  challenges = 22,
  unlock_everything = 98,
  coins = 99,
  exit = 100,
};

/// The frames of `s_gui_menu_button`.
enum MenuFace { face_bare, face_shop, face_challenges };

struct MenuRoom {
  MenuRole role;
  Room room;
  std::string_view name;
  Need need;
};

/// Null for a role that leads to no room.
const MenuRoom* room_for(MenuRole role);
/// Sets off with a cheer.
void travel_to(Game& game, Room room);
bool pool_is_open(const Game& game);

/// A picture of today's interface, and the scale at which it fits an older button.
struct MenuIcon {
  Picture picture{};
  double size = 0;
};

/// No picture for a role whose button says it all.
MenuIcon icon_for(MenuRole role);

}  // namespace pemma
