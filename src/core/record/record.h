#pragma once

#include <array>
#include <optional>

#include "core/catalog.h"
#include "core/record/tutorial_flags.h"
#include "core/rooms.h"

// The state of the whole game, as plain structs, one per concern. A field's initial value is a new player's.
// Which fields are saved, and under which keys, is declared in save_keys.h. Whole numbers use -1 for "none".

namespace pemma {

template <std::size_t Size, class T>
constexpr std::array<T, Size> filled(const T& value) {
  std::array<T, Size> all{};
  all.fill(value);
  return all;
}

enum Need : int { need_overall, need_hygiene, need_hunger, need_environment, need_fun, need_tiredness };
enum MoodBand : int { mood_band_high, mood_band_mid, mood_band_low };

struct Needs {
  struct Mood {
    double level = 1;                 ///< 0 unmet, 1 fully met
    MoodBand face = mood_band_high;   ///< the band last shown
    double percentage_remaining = 0;  ///< refill still to flow in; negative flows out
  };

  std::array<Mood, 6> _mood{};
};

struct Energy {
  static constexpr int _max_energy = 30;
  static constexpr int _energy_timer = 20;  ///< minutes of sleep that refill it

  int _energy_amount = 3;
  double _energy_refresh = 0;     ///< progress of the refill, up to `_max_energy`
  bool _can_play = true;          ///< false while she sleeps for want of energy
  bool can_drain_energy = false;  ///< an activity has started, so leaving a costing room costs one
  bool used_external_energy_potion = false;
  double energy_alpha_steps = 0;
};

struct Progress {
  int _stars = 0;  ///< the coins
  int _pemma_level = 1;
  double _experience = 0;  ///< in level units: the next level costs `_pemma_level` of them
  double experience_bar = 0;
  double exp_previous = 0;  ///< where the bar last caught up
  bool levelup = false;     ///< holds the level-up back until she is at home
  double activity_exp = 0;  ///< earned, and still to be dropped as a heart
  bool reward_for_requested_item = false;
  bool reward_for_cat_requested_item = false;
  bool _unlocked_house = false;  ///< the player has been told that everything is unlocked
  bool show_unlocked_house = false;
  bool _rated = false;
  double rate_countdown = 72000;
  bool _has_played = false;
  int _consecutive_days = 0;
  bool _daily_gift_owed = false;  ///< from the day's count until its gift is paid
  bool _accepted_tos = true;
};

struct Belongings {
  struct Stock {
    int owned = 0;
    bool unlocked = false;
  };
  enum FishTank : int { small_tank, large_tank };

  Stock& stock(Item item) { return _shop_tab[static_cast<std::size_t>(item)]; }
  const Stock& stock(Item item) const { return _shop_tab[static_cast<std::size_t>(item)]; }

  std::array<Stock, item_count> _shop_tab{};
  // Once one of these has been owned, its stock is shown beside it.
  bool _initial_bowl = false;
  bool _initial_balloon = false;
  bool _initial_lollipop = false;
  bool _initial_candies = false;
  FishTank _using_fish_tank_type = small_tank;
};

enum ChallengeKind : int {
  challenge_mini_games,
  challenge_basketball,
  challenge_balloons,
  challenge_icecream,
  challenge_cards,
  challenge_crane,
  challenge_bath,
  challenge_food,
  challenge_toothbrush,
  challenge_juice,
  challenge_feed_cat,
  challenge_visit_park,
  challenge_visit_wardrobe,
  challenge_sleep,
  challenge_math_minigame,
};
inline constexpr int challenge_count = 15;

struct Challenges {
  enum State : int { pending = -1, completed = 1 };
  struct Challenge {
    bool active = false;
    int target = 0;
    int order = 0;  ///< the kind that was drawn in this place
    State state = pending;
  };

  std::array<Challenge, challenge_count> _challenge{};
  int _new_challenge = 1;
  std::optional<ChallengeKind> challenge_completed_id;  ///< waits for its payout
  int mini_games_played = 0;
  int balloons_burst = 0;
  int foods_eaten = 0;
  bool had_bath = false;
  bool brushed_teeth = false;
  bool fed_cat = false;
  bool park_visited = false;
  bool had_sleep = false;
  int juice_made_id = -1;  ///< a fruit's index
};

/// Whose draw pass a thing on the floor is sorted into.
enum Character : int { character_none = -1, character_cat, character_pemma };

struct RewardProps {
  enum Kind : int { reward_none = -1, reward_star = 13, reward_heart = 159 };
  /// A coin or heart that lies somewhere, waiting to be collected.
  struct Slot {
    int used = -1;  ///< 1 in use
    Kind kind = reward_none;
    int room = -1;  ///< the number in the layout it was dropped in
    double x = -1, y = -1;
    double value = -1;
    Character character = character_none;
    int cell = -1;
    double depth = -1;
  };

  std::array<Slot, 20> _reward_prop{};
};

enum MiniGame : int {
  game_none = -1,
  game_swing,
  game_balloons,
  game_icecream,
  game_basketball,
  game_cards,
  game_crane,
  game_book,
};
enum Trophy : int { trophy_balloons, trophy_cards, trophy_icecream, trophy_swing, trophy_crane, trophy_basketball };

struct MiniGames {
  MiniGame mini_game = game_none;
  int coins_earned = 0;
  std::array<bool, 6> _achievement{};  ///< by Trophy
  std::array<int, 7> _high_score{};    ///< by MiniGame
  MiniGame intro_request = game_none;  ///< the child's wish on the world map
  double intro_request_cooldown = 1800;
  double worldmap_request_steps = 0;
  bool loged = false;  ///< the home screen has been through its sign-in step
};

enum DayPhase : int { day_phase_morning, day_phase_afternoon, day_phase_evening, day_phase_night };

struct Times {
  int time_hour = 12;
  int time_minute = 0;
  double time_second = 0;
  DayPhase _day_time = day_phase_morning;

  /// The device's local time at the last launch or full save.
  int _last_month_played = 1, _last_day_played = 1;
  int _last_hour_played = 0, _last_minute_played = 0, _last_second_played = 0;
  double _last_log_time = 0;  ///< of the last full save, in local days
  /// The same moment as the time of day above, in UTC days; 0 when the file does not know it.
  double _last_played_utc = 0;
};

struct Whereabouts {
  Room _next_room = Room::boot;
  Room _previous_room = Room::living;
  std::optional<Room> room_before_shop;
  bool came_from_shop = false;
  int _pemma_room = -1;  ///< a room's number: see Game::number_of() and room_of()
  int _cat_room = -1;
};

struct Household {
  /// A puddle or a poop of the cat's; free while x is -1.
  struct Mess {
    double x = -1, y = -1;
    int room = -1;
    int cell = -1;
  };

  double _pemma_hunger_meter = 100;
  bool _pemma_found = false;
  double pemma_steps = 0;  ///< towards her next walk into the player's room
  double mom_cooldown = -1;
  std::optional<Item> toy_sprite;  ///< the toy she is to play with
  double toy_exp = 0;
  bool _bathed = false;

  double _cat_energy = 100;
  double _cat_hunger_meter = 100;
  double _pee_meter = 100;
  double _poop_meter = 100;
  std::array<Mess, 6> _pee{};
  std::array<Mess, 6> _poop{};
};

struct KitchenLeftovers {
  static constexpr int max_dishes = 8;
  static constexpr int max_trash = 4;

  std::array<int, 3> kitchen_glass = filled<3>(-1);        ///< each glass's fill picture
  std::array<int, 3> kitchen_glass_index = filled<3>(-1);  ///< and its fruit's index
  int kitchen_food = -1;
  int kitchen_food_amount = 0;
  int toaster = -1;  ///< 1 while toast waits on the table
  int fridge_sprite_index = -1;
  std::array<std::array<int, 8>, max_dishes> dish_dirt = filled<max_dishes>(filled<8>(-1));  ///< 1 is dirty
  int dish_number = 0;
  int trash_number = 0;
  double dishes_exp = 0;
};

struct BathroomLeftovers {
  static constexpr int max_teeth_dirt = 12;
  // A mark or a puddle is absent while its x is -1.
  struct ToothMark {
    double x = -1, y = -1, scale = -1;
  };
  struct Puddle {
    double x = -1, y = -1;
    int spot = -1;
    double scale = -1;
  };

  int dirt_number = 0;
  std::array<ToothMark, max_teeth_dirt> _dirt_position{};
  std::array<Puddle, 6> _water{};
  std::array<int, 6> _water_pos = filled<6>(-1);  ///< 1 while a floor spot holds a puddle
  bool must_spawn_water = false;
};

struct Guidance {
  /// The one hand that points at things in screen space.
  struct ScreenHand {
    Point pos, start;
    Scale scale;
    double angle = 0;
    int dir = -1;
    bool held_back = false;  ///< hidden while the player holds what it points at
    int let_go_for = 0;      ///< frames since she let go of it
    /// Where it carries what lies under its rest point, when it shows a drag rather than a tap.
    std::optional<Point> drag_to;
    double shown_for = 0;  ///< frames into the drag it shows
    double alpha = 1;
    bool over_dialogs = false;  ///< it points at a control of an open dialog, so it is drawn over them
  };

  bool skip_tutorial = false;
  bool skip_story = false;
  std::size_t story_page = 0;  ///< the page of the story she left it from
  bool show_gui_hand = false;
  ScreenHand gui_hand;
  /// Where the tutorial's room pointer stood before a dialog opened from what it showed took its place.
  std::optional<Point> pointer_set_aside;
};

struct HudMotion {
  double gui_alpha = 1;
  double inventory_alpha_value = 0;
  double coins_icon_scale = 1, coins_icon_scale_steps = 0;
  double heart_icon_scale = 1, heart_icon_scale_steps = 3;
  double coin_plus_scale = 1, energy_plus_scale = 1;
  double energy_icon_alpha = 0;
  int energy_icon_alpha_dir = 1;
  double exp_scale = 1;  ///< times the level heart's sparkle
  int exp_dir = -1;
  int exp_turns = -1;
};

enum Quality : int { quality_high, quality_medium, quality_low };

/// What starts afresh at every launch.
struct RunState {
  Quality _quality = quality_high;
  Quality _max_quality = quality_high;  ///< the best that the older pause menu offers
  std::array<bool, 21> _is_unlocked{};  ///< the places that the older menus count as open
  bool _sound = true;
  bool _music = true;
  bool _shaders = true;
  bool _demo2in1 = false;  ///< the touch-laptop mode
  bool paused = false;
  bool occupied_mouse = false;  ///< the drag lock
  bool can_draw_panel = true;
  double video_ad_cooldown = 14400;
};

struct Record : Needs,
                Energy,
                Progress,
                Belongings,
                Challenges,
                RewardProps,
                MiniGames,
                Times,
                Whereabouts,
                Household,
                KitchenLeftovers,
                BathroomLeftovers,
                TutorialFlags,
                Guidance,
                HudMotion,
                RunState {};

}  // namespace pemma
