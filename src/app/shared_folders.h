#pragma once

#include <vector>

#include "core/basics.h"
#include "core/rooms.h"
#include "engine/assets/handles.h"

namespace pemma {

/// What every room loads besides its own folders: the interface, the characters and the narrator where they show.
std::vector<Folder> shared_folders(const Game& game, Room room);

}  // namespace pemma
