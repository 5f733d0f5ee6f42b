/*
 * Holds what the television teaches: four channels of words, each with a picture and a recording,
 * and the sounds of the alphabet. The tables are constants, and the functions hand out references
 * and spans into them, so callers may keep these for as long as they like.
 */
#include "rooms/house/tv/channels.h"

#include <array>
#include <cctype>

#include "assets/rooms/house/tv.h"
#include "flow/sound.h"

namespace pemma {
namespace {

// Words must be made of the letters a to z alone, because the screen passes each character to
// letter_sound. The same holds for the tables below.
constexpr auto animals = std::to_array<TvWord>({
    {"Cat", s_tv_cat, sd_tv_cat},
    {"Caterpillar", s_tv_caterpillar, sd_tv_caterpillar},
    {"Dog", s_tv_dog, sd_tv_dog},
    {"Elephant", s_tv_elephant, sd_tv_elephant},
    {"Fish", s_tv_fish, sd_tv_fish},
    {"Giraffe", s_tv_giraffe, sd_tv_giraffe},
    {"Monkey", s_tv_monkey, sd_tv_monkey},
    {"Parrot", s_tv_parrot, sd_tv_parrot},
    {"Yak", s_tv_yak, sd_tv_yak},
    {"Zebra", s_tv_zebra, sd_tv_zebra},
});

constexpr auto fruits = std::to_array<TvWord>({
    {"Apple", s_tv_apple, sd_tv_apple},
    {"Grapes", s_tv_grapes, sd_tv_grapes},
    {"Mango", s_tv_mango, sd_tv_mango},
    {"Orange", s_tv_orange, sd_tv_orange},
    {"Strawberry", s_tv_strawberry, sd_tv_strawberry},
    {"Watermelon", s_tv_watermelon, sd_tv_watermelon},
});

constexpr auto vehicles = std::to_array<TvWord>({
    {"Airplane", s_tv_airplane, sd_tv_airplane},
    {"Rocket", s_tv_rocket, sd_tv_rocket},
    {"Train", s_tv_train, sd_tv_train},
});

constexpr auto vegetables = std::to_array<TvWord>({
    {"Cauliflower", s_tv_cauliflower, sd_tv_cauliflower},
    {"Peas", s_tv_peas, sd_tv_peas},
    {"Spinach", s_tv_spinach, sd_tv_spinach},
    {"Tomato", s_tv_tomato, sd_tv_tomato},
});

// The order has to match TvChannelNumber, whose values are the indexes here.
constexpr std::array<TvChannel, tv_channel_count> channels{{
    {"Animals", 1, animals},
    {"Fruits", 1.2, fruits},
    {"Vehicles", 1, vehicles},
    {"Vegetables", 1.2, vegetables},
}};

// In alphabetical order without gaps, since letter_sound finds a letter by its distance from a.
constexpr std::array alphabet{sd_tv_a, sd_tv_b, sd_tv_c, sd_tv_d, sd_tv_e, sd_tv_f, sd_tv_g, sd_tv_h, sd_tv_i,
                              sd_tv_j, sd_tv_k, sd_tv_l, sd_tv_m, sd_tv_n, sd_tv_o, sd_tv_p, sd_tv_q, sd_tv_r,
                              sd_tv_s, sd_tv_t, sd_tv_u, sd_tv_v, sd_tv_w, sd_tv_x, sd_tv_y, sd_tv_z};

}  // namespace

// There is no wrapping here: a number outside 0 to 3 makes at throw, a negative one too, as the
// cast turns it into a huge index.
const TvChannel& tv_channel(int number) { return channels.at(static_cast<std::size_t>(number)); }

// For 'C', tolower gives 'c' and the distance is 2, which is sd_tv_c. A space or a digit falls
// outside the array and throws.
Sound letter_sound(char letter) { return alphabet.at(static_cast<std::size_t>(std::tolower(letter) - 'a')); }

std::span<const Sound> letter_sounds() { return alphabet; }

// Goes through every sound instead of tracking which one is playing, so a caller needs to know
// nothing about the current word.
void sc_stop_all_tv_sounds(Game& game) {
  for (const Sound letter : alphabet) sc_stop_sound(game, letter);
  for (const TvChannel& channel : channels)
    for (const TvWord& word : channel.words) sc_stop_sound(game, word.spoken);
}

}  // namespace pemma
