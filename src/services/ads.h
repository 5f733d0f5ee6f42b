#pragma once

#include "core/basics.h"

namespace pemma {

void create_ad_controllers(Game& game);
/// Shows an ad behind the closed curtain if one is due, and says how many frames the curtain must wait for it.
double sc_check_show_ads(Game& game);
void remove_banner(Game& game);

/// The coins that one rewarded video pays.
inline constexpr int video_reward = 30;

bool rewarded_video_ready(const Game& game);
void show_rewarded_video(Game& game);

}  // namespace pemma
