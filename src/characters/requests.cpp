/*
 * Decides what the child may ask for and turns a met wish into a reward. One table gives each
 * request its picture, room and required item, and the drawing, unlocking and icon functions all
 * read it. When an activity is reported, Wish::met_by checks it against the current wish, and a
 * match sets a flag in the record. pay_request_rewards later clears that flag and spawns the
 * reward, so reporting and paying may happen in different frames or rooms.
 */
#include "characters/requests.h"

#include <algorithm>

#include "assets/characters/mom.h"
#include "assets/characters/things.h"
#include "characters/cat/cat.h"
#include "characters/mom/mom.h"
#include "characters/pemma/pemma.h"
#include "economy/stock.h"
#include "progression/experience.h"
#include "progression/rewards.h"

namespace pemma {
namespace {

struct RequestInfo {
  Request kind;
  Picture picture;
  // Left empty, the request is never drawn by room and never counts as unlocked.
  std::optional<Room> room{};  ///< where the child asks for it
  // Drawing by room ignores this; it is sc_is_request_unlocked that tests it.
  std::optional<Item> needs{};
};

// Each kind except request_none needs a row here, because info relies on finding one.
constexpr auto requests = std::to_array<RequestInfo>({
    {request_lollipop, s_request_lollipop},
    {request_balloon, s_request_balloon},
    {request_happiness_potion, s_request_happiness_potion},
    {request_sofa_jump, s_request_sofa_jump, Room::living},
    {request_swim, s_request_swim, Room::living, Item::swimming_pool},
    {request_candles, s_request_candles, Room::living, Item::candles},
    {request_fireplace, s_request_fireplace, Room::living, Item::fireplace_vase},
    {request_table_vase, s_request_table_vase, Room::living, Item::flower_vase},
    {request_tv, s_request_tv, Room::living, Item::educational_tv},
    {request_fish_tank, s_request_fish_tank, Room::living, Item::small_fish_tank},
    {request_wash_dishes, s_request_wash_dishes, Room::kitchen},
    {request_oven, s_request_oven, Room::kitchen},
    {request_fridge, s_request_fridge, Room::kitchen},
    {request_juice, s_request_juice, Room::kitchen, Item::juicer},
    {request_toast, s_request_toast, Room::kitchen, Item::toaster},
    {request_use_toilet, s_request_use_toilet, Room::bathroom},
    {request_bath, s_request_bath, Room::bathroom},
    {request_mirror, s_request_mirror, Room::bathroom},
    {request_brush_teeth, s_request_brush_teeth, Room::bathroom},
    {request_mop, s_request_mop, Room::bathroom, Item::cleaning_mop},
    {request_candies, s_request_candies, Room::bedroom, Item::candies},
    {request_sleep, s_request_sleep, Room::bedroom},
    {request_math_book, s_request_math_book, Room::bedroom, Item::math_mini_game},
    {request_play_toy, s_request_play_toy, Room::bedroom},
    {request_dress_up, s_request_dress_up, Room::bedroom},
    {request_swing, s_request_swing, Room::park, Item::swing_minigame},
    {request_balloons_game, s_request_balloons_game, Room::park},
    {request_icecream_game, s_request_icecream_game, Room::park},
    {request_basketball, s_request_basketball, Room::park},
    {request_cards, s_request_cards, Room::park},
    {request_crane, s_request_crane, Room::park},
    {request_clean_poop, s_request_clean_poop},
    {request_clean_pee, s_request_clean_pee},
    {request_tutorial_toy, s_request_tutorial_toy},
    {request_tutorial_dress, s_request_tutorial_dress},
    {request_minigame, s_request_minigame},
    {request_cat_food, s_request_cat_food},
    {request_cat_ball, s_request_cat_ball},
    {request_cat_bed, s_request_cat_bed},
});

// Dereferences the search result unchecked, so request_none must be ruled out before the call, as
// both callers do.
const RequestInfo& info(Request kind) { return *std::ranges::find(requests, kind, &RequestInfo::kind); }

bool makes_sense(const Record& record, Request kind) {
  if (kind == request_brush_teeth) return record.dirt_number > 0;
  // An x of -1 marks an unused puddle slot, so she asks for the mop only when there is water to
  // wipe up.
  if (kind == request_mop) return std::ranges::any_of(record._water, [](const auto& puddle) { return puddle.x != -1; });
  return true;
}

Request request_of_room(Game& game) {
  std::vector<Request> kinds;
  for (const RequestInfo& request : requests)
    if (request.room == game.room() && makes_sense(game.record, request.kind)) kinds.push_back(request.kind);
  // In a bathroom without dirt or puddles the pick is among toilet, bath and mirror. A room with
  // no candidates gives request_none, which callers have to expect.
  return kinds.empty() ? request_none : game.random.pick(kinds);
}

}  // namespace

bool Wish::met_by(Request kind) {
  // With the swing wished for and the bath completed last, the first swing report succeeds and a
  // second one fails, since the swing is then previous_completed.
  if (kind != current || kind == previous_completed) return false;
  previous_completed = kind;
  // Cuts the wait to a single idle frame, so a met wish is soon replaced.
  request_reset_steps = 1;
  return true;
}

void sc_set_request_reward(Game& game, Request kind) {
  auto* child = game.first<o_pemma>();
  // met_by changes the wish, so it is tested last: during the tutorial a report leaves the wish as
  // it was.
  if (game.tutorial_finished() && child && child->wish.met_by(kind)) game.record.reward_for_requested_item = true;
}

void sc_set_cat_request_reward(Game& game, Request kind) {
  auto* cat = game.first<o_cat>();
  if (cat && cat->wish.met_by(kind)) game.record.reward_for_cat_requested_item = true;
}

void pay_request_rewards(Game& game) {
  Record& record = game.record;
  const RewardSpot* spot = reward_spot(game.room());
  // In a room without a reward spot the flags stay set, and the payment waits for a room that has
  // one.
  if (!spot) return;
  const Point at = game.at_design(spot->at);

  // One reward is paid per call. If both flags are set the child's goes first, and the cat's stays
  // for a later call.
  if (record.reward_for_requested_item) {
    record.reward_for_requested_item = false;
    // The heart grows with her level: at level 3 it is worth 0.007 + 0.021 = 0.028.
    sc_spawn_heart(game, {.at = at - Point{10 * sf, 0},
                          .value = 0.007 + 0.007 * record._pemma_level,
                          .depth = spot->depth,
                          .character = spot->character});
  } else if (record.reward_for_cat_requested_item && cat_wishes_in(game.room())) {
    record.reward_for_cat_requested_item = false;
  } else {
    return;
  }
  // Reached for the child's and the cat's wishes alike; only the heart is the child's alone.
  sc_spawn_star(game, at - Point{0, 60 * sf}, character_none);
  sc_pemma_activity_happy_expression(game);
}

Request sc_get_request_item_sprite(Game& game) {
  // About one draw in six offers a quick-use item, whatever the room. The others depend on the
  // room and may yield request_none.
  const Request kind = game.random.one_in(6)
                           ? game.random.pick({request_lollipop, request_balloon, request_happiness_potion})
                           : request_of_room(game);
  if (game.random.one_in(10)) sc_set_mom_stats(game, sd_oh_she_wants_this);
  return kind;
}

bool sc_is_request_unlocked(const Game& game, Request kind) {
  if (kind == request_none) return false;
  const RequestInfo& request = info(kind);
  // A request with a room but no required item is unlocked from the start, such as the sofa jump.
  return request.room && (!request.needs || is_unlocked(game, *request.needs));
}

BubbleIcon icon_of(Request kind, int frame) {
  if (kind == request_none) return {};
  const double scale = kind == request_clean_pee ? 0.7 : kind == request_clean_poop ? 1.2 : sf;
  return {info(kind).picture, frame, scale};
}

}  // namespace pemma
