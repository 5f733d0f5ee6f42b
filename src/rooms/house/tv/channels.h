#pragma once

#include <span>
#include <string_view>

#include "core/basics.h"
#include "engine/assets/handles.h"

namespace pemma {

/// A picture of the programme, with its word written and spoken.
struct TvWord {
  std::string_view text;
  Picture picture;
  Sound spoken;
};

struct TvChannel {
  std::string_view title;
  double picture_scale;
  std::span<const TvWord> words;
};

enum TvChannelNumber : int { tv_channel_animals, tv_channel_fruits, tv_channel_vehicles, tv_channel_vegetables };
inline constexpr int tv_channel_count = 4;

const TvChannel& tv_channel(int number);
/// The spoken name of a letter of either case.
Sound letter_sound(char letter);
std::span<const Sound> letter_sounds();
void sc_stop_all_tv_sounds(Game& game);

}  // namespace pemma
