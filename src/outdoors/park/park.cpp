/*
 * Sets the park up on entry and registers it as a room. sc_initialise_park reads the tutorial
 * flags for the pointing hand, then creates the scenery, booths and car road, and later lets
 * continue_tutorial advance those flags. The booths must exist by then, because the tutorial may
 * open the padlock of one of them.
 */
#include "outdoors/park/park.h"

#include "assets/outdoors/map.h"
#include "assets/outdoors/park.h"
#include "core/save.h"
#include "flow/sound.h"
#include "outdoors/park/booths.h"
#include "outdoors/park/car.h"
#include "outdoors/park/gift_box.h"
#include "outdoors/park/scenery.h"
#include "outdoors/way_home.h"
#include "progression/progression.h"
#include "render/scenery.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

void point_the_way(Game& game) {
  if (game.record._tutorial_initial_park && !game.record._tutorial_initial_icecream) {
    sc_set_gui_hand(game, game.at_design(752, 262), 0.6, pointing_down);  // on the cone above it, clear of her
  } else {
    point_home_after_games(game);
  }
}

void continue_tutorial(Game& game) {
  Record& record = game.record;
  // Marks the step as told as soon as it starts, so leaving halfway does not bring it back.
  const auto tell = [&](Tutorial tutorial, int last_step, bool& told) {
    sc_create_tutorial(game, tutorial, last_step);
    mark_done(game, told);
  };
  // One chain, so at most one of these is told on an entry.
  if (!record._tutorial_initial_park) {
    tell(tut_park1, 0, record._tutorial_initial_park);
  } else if (record._tutorial_initial_icecream && !record._tutorial_part2_park) {
    tell(tut_park2, 1, record._tutorial_part2_park);
  } else if (record._tutorial_played_balloon && !record._tutorial_request_bedroom2) {
    tell(tut_request_bedroom2, 0, record._tutorial_request_bedroom2);
  }

  if (!card_game_is_due(record)) return;
  // On the cards machine's screen, well below the top bar.
  sc_create_gui_tutorial(game, game.at_design(1240, 480));
  puff_cards_padlock(game);
}

void sc_initialise_park(Game& game) {
  using enum Room;
  Record& record = game.record;
  // Comes before continue_tutorial: on the first visit _tutorial_initial_park is still false here,
  // so the hand is not sent to the cone yet.
  point_the_way(game);
  create_park_scenery(game);
  create_booths(game);
  game.create<o_park_road>();
  if (game.tutorial_finished() && rewarded_video_ready(game)) game.create<o_park_gift_box>();
  if (!is_one_of(record._previous_room, {balloons, icecream, basketball, cards, crane}))
    sc_flurry(game, "Entered 'Park' room");

  record.park_visited = true;
  sc_check_challenge_condition(game);
  continue_tutorial(game);
  if (game.tutorial_finished()) game.create<o_gui_exit>();
}

}  // namespace

void add_park(Places& places) {
  places[Room::park] = {
      .folders = {folder_outdoors_park},
      .back_to = Room::worldmap,
      .set_up = sc_initialise_park,
      .leave = [](Game& game) { sc_stop_sound(game, sd_car); },
      .behind_backdrop = draw_park_sky,
      .backdrop = whole_picture<b_park>,
  };
}

}  // namespace pemma
