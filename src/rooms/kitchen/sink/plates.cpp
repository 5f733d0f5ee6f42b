/*
 * Takes dirty plates one at a time from a pile, through the basin and out of the room. The pile
 * follows the player's drag and, on a drop inside the basin, creates the plate object, which
 * lowers record.dish_number and spawns its spots of dirt. That object then steps through its
 * phases while the soap and sponge act on it and its spots, and reports back to the pile when it
 * has gone. The last report starts the sparkle that ends in a return to the kitchen.
 */
#include "rooms/kitchen/sink/plates.h"

#include <algorithm>
#include <array>

#include "assets/rooms/kitchen/sink.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "characters/walking.h"
#include "core/controls/taps.h"
#include "core/energy.h"
#include "core/save.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "rooms/kitchen/dishes.h"
#include "rooms/kitchen/rooms.h"
#include "rooms/kitchen/sink/tap.h"
#include "rooms/kitchen/sink/tools.h"

namespace pemma {
namespace {

struct Spot {
  Picture picture;
  Point offset;  ///< from the plate's middle, in factor units
};

// The position in this array is also the column in a row of `dish_dirt`, so reordering the entries
// would move the dirt on plates already in the record.
constexpr std::array<Spot, 8> spots{{
    {s_sink_trash1, {-141, 106}},
    {s_sink_trash2, {99, 102}},
    {s_sink_trash3, {-74, -98}},
    {s_sink_trash4, {72, 179}},
    {s_sink_trash5, {-201, 35}},
    {s_sink_trash6, {-8, 4}},
    {s_sink_trash7, {180, 7}},
    {s_sink_trash8, {-18, 66}},
}};

constexpr int coins_per_plate = 10;
constexpr double plate_depth = 2;
constexpr double ghost_glide_frames = 60;

/// `squeeze` flattens the dirt for a plate that is seen from the side.
void sc_draw_dish_dirt_gui(const Game& game, Canvas& canvas, int slot, Point plate, double opacity,
                           Scale squeeze = {}) {
  // Counts 7 down to 0, so spot 0 is drawn last and lies on top where spots overlap. Testing
  // before decrementing keeps the unsigned index from wrapping.
  for (std::size_t spot = spots.size(); spot-- > 0;) {
    if (game.record.dish_dirt.at(slot).at(spot) != 1) continue;
    canvas.draw(spots.at(spot).picture, plate + spots.at(spot).offset * squeeze * factor,
                {.scale = squeeze, .alpha = opacity});
  }
}

}  // namespace

o_sink_trash_parent::o_sink_trash_parent(Game& owner, std::size_t spot)
    : Object(owner, owner.at_factor(basin_spot + spots.at(spot).offset), spots.at(spot).picture),
      foam_angle_(game.random.whole(0, 360)) {
  alpha = 0;
  depth = plate_depth - 1;
}

void o_sink_trash_parent::scrub() {
  // A full spot takes 50 steps of 0.02. Its destruction matters, because wash() pays as soon as no
  // spot exists.
  if (approach(alpha, 0, 0.02)) destroy();
}

void o_sink_trash_parent::draw(Canvas& canvas) {
  const double size = width() / game.library.width(s_sink_foam);
  draw_self(canvas);
  // The foam shows no more strongly than the dirt beneath it, so it comes with the soap and goes
  // with the scrubbing: full foam over dirt at 0.4 is drawn at 0.85 * 0.4 = 0.34.
  canvas.draw(s_sink_foam, pos,
              {.scale = {0.9 * size, size + 0.2}, .angle = foam_angle_, .alpha = 0.85 * std::min(foam_alpha, alpha)});
}

// The pile must not be empty here. The decrement both removes the plate and yields its row: with 3
// plates, dish_number becomes 2 and slot_ is 2. The row keeps its dirt until book_clean_plate(),
// so settle_sink() can undo this by adding one again.
o_sink_plate_object::o_sink_plate_object(Game& owner)
    : Object(owner, owner.at_factor(basin_spot), s_sink_plate_object), slot_(--record.dish_number) {
  alpha = 0;
  depth = plate_depth;
  for (std::size_t spot = 0; spot < spots.size(); ++spot)
    if (record.dish_dirt.at(slot_).at(spot) == 1) game.create<o_sink_trash_parent>(spot);
  // Counted after the loop, as the starting amount for the sponge's progress bar.
  initial_trash = game.count<o_sink_trash_parent>();
}

void o_sink_plate_object::update() {
  switch (phase_) {
    case Phase::arriving:
      return fade_in();
    case Phase::dirty:
      return wash();
    case Phase::hand_coming:
      return await_hand();
    case Phase::carried:
      return leave();
  }
}

Point o_sink_plate_object::grip() const { return pos + Point{width() / 2 - 109 * sf, 0}; }

void o_sink_plate_object::await_hand() {
  // Only x has to move, since pay() starts the hand at the plate's own height.
  if (!approach(hand_.x, grip().x, 22 * sf)) return;
  phase_ = Phase::carried;
  sc_play_sound(game, sd_gui_woosh);
}

void o_sink_plate_object::leave() {
  // The goal lies half a plate beyond the room's right edge, so the whole plate is out of sight
  // before it is booked. The hand is set from the plate afterwards and keeps its hold.
  const bool gone = approach(pos.x, game.room_size.x + width() / 2, 21 * sf);
  hand_ = grip();
  if (!gone) return;
  destroy();
  game.first<o_sink_plate_mask>()->book_clean_plate(slot_);
}

void o_sink_plate_object::fade_in() {
  if (approach(alpha, 1, 0.05)) phase_ = Phase::dirty;
  // Overwrites the dirt in every frame of the fade, which is why the sponge waits for arrived().
  // The last pass writes exactly 1, the value that wash() tests for.
  for (auto& spot : game.each<o_sink_trash_parent>()) spot.alpha = alpha;
}

// A plate without any dirt pays at once. Otherwise the foam grows to full in 20 steps of 0.05, but
// only on spots that have not been scrubbed yet. Soap that arrives during the fade-in is
// remembered in `soaped` and starts to foam here.
void o_sink_plate_object::wash() {
  if (!game.exists<o_sink_trash_parent>()) return pay();
  for (auto& spot : game.each<o_sink_trash_parent>())
    if (soaped && spot.alpha == 1) approach(spot.foam_alpha, 1, 0.05);
}

void o_sink_plate_object::pay() {
  sc_hide_gui_hand(game);  // the sponge's work is done
  earn(game, coins_per_plate);
  save_now(game, record._stars);
  sc_play_sound(game, sd_sink_reward);
  game.first<o_sink_sponge_GUI>()->throw_stars();
  // Leaving the dirty phase keeps wash() from paying again in the next frame.
  phase_ = Phase::hand_coming;
  // Adding the picture's origin puts its left edge on the room's right edge, so the hand starts
  // just out of view.
  hand_ = {game.room_size.x + game.library.origin(s_sink_hand_open).x, pos.y};
}

void o_sink_plate_object::draw(Canvas& canvas) {
  if (phase_ == Phase::hand_coming) canvas.draw(s_sink_hand_open, hand_);
  // The gripping hand goes under the plate and the thumb over it, so the plate looks held between
  // them.
  if (phase_ == Phase::carried) canvas.draw(s_sink_hand_grip, hand_);
  draw_self(canvas);
  if (phase_ == Phase::carried) canvas.draw(s_sink_hand_thumb, hand_);
}

o_sink_plate_mask::o_sink_plate_mask(Game& owner) : Object(owner, {}, s_sink_plate_gui) {
  pos = place_of(record.dish_number - 1);
  depth = plate_depth + 1;
}

// Slot 0 lies at 718 and each further slot 74 units lower down the screen, so slot 2 is at 866. An
// empty pile asks for slot -1 and gets the place of slot 0.
Point o_sink_plate_mask::place_of(int slot) const { return at_factor(849, 718 + 74 * std::max(slot, 0)); }

void o_sink_plate_mask::update() {
  if (shows_how()) {
    every(game, ghost_steps_, 2 * ghost_glide_frames);
    // In the tutorial a hand carries it there, from the top of the pile.
    if (!game.tutorial_finished() && !carried_by_hand(game, *this))
      show_drag(game, pos, game.at_factor(basin_spot), 0.9, pointing_down);
  } else {
    ghost_steps_ = 0;  // so that it glides from the pile when it shows again
  }
  if (all_clean) {
    sparkle();
  } else if (!held_) {
    if (reached_for()) pick_up();
  } else if (game.input.held) {
    approach(plate_alpha_, 1, 0.1);
  } else {
    drop();
  }
  // Comes last because drop() may just have taken a plate off the pile.
  pos = place_of(record.dish_number - 1);
}

bool o_sink_plate_mask::reached_for() const {
  constexpr double margin = 20 * sf;
  Box pile = box();
  // box() covers just the top plate. The difference to slot 0 is negative and stretches the box up
  // over the whole pile: with 3 plates, by two rows. The pointer may also take the copy that the
  // tutorial's hand carries, hence the second test with the offset.
  pile.top += place_of(0).y - pos.y - margin;
  pile.bottom += margin;
  const Point pointer = game.input.pointer;
  const bool on_pile = pile.contains(pointer) || pile.contains(pointer - carried_offset(game, *this));
  return grab_begins(game) && record.dish_number > 0 && on_pile && !game.exists<o_sink_plate_object>() &&
         !blocked(game, close_up_gate | TapGate::hud);
}

// The record still counts the plate while it is held; only a drop in the basin removes it. Leaving
// the room or letting go elsewhere therefore needs nothing undone.
void o_sink_plate_mask::pick_up() {
  held_ = true;
  Usc_disable_click(game);
  hold_back_gui_hand(game);
  sc_play_sound(game, sd_gui_woosh);
  mark_done(game, record._tutorial_sink);
}

void o_sink_plate_mask::drop() {
  held_ = false;
  plate_alpha_ = 0;
  sc_play_sound(game, sd_gui_woosh);
  if (basin_area(game).contains(game.input.pointer)) sc_spawn_dish();
}

void o_sink_plate_mask::sc_spawn_dish() {
  game.create<o_sink_plate_object>();
  // The soap, carried over the plate and tilted there.
  if (!record._tutorial_request_park) show_drag(game, at_design(817, 249), at_design(950, 330), 0.9, pointing_up);
}

// dish_number already went down when the plate entered the basin, so 0 here means that this was
// the last one. Setting `washed_a_dish` makes settle_sink() keep the soap and sponge spent.
void o_sink_plate_mask::book_clean_plate(int slot) {
  washed_a_dish = true;
  sc_free_dish_dirt(game, slot);
  record.trash_number = std::min(record.trash_number + 1, Record::max_trash);
  ++record.dishes_exp;
  if (record.dish_number > 0) return sc_enable_energy_drain(game);

  all_clean = true;
  sc_set_request_reward(game, request_wash_dishes);
  sc_play_sound(game, sd_sink_finished);
  if (record._tutorial_part2_sleep) mark_done(game, record._tutorial_sink_sleep);
}

void o_sink_plate_mask::sparkle() {
  keep_playing(game, sd_clean);
  sc_stop_sound(game, sd_cloth);
  if (every(game, sparkle_steps_, 3)) game.effects.show(Effect::spark, random_point(game, basin_area(game)));
  // The countdown is asked first, so it is consulted in every frame even while the curtain is
  // busy.
  if (until_leaving_.due(game) && game.curtain_idle()) sc_goto_room(game, Room::kitchen);
}

void o_sink_plate_mask::draw(Canvas& canvas) {
  for (int slot = 0; slot < record.dish_number; ++slot) {
    const double opacity = slot == record.dish_number - 1 ? 1 - plate_alpha_ : 1;
    canvas.draw(picture, place_of(slot), {.alpha = opacity});
    sc_draw_dish_dirt_gui(game, canvas, slot, place_of(slot), opacity, {1.08, 0.62});
  }
  if (shows_how()) draw_ghost(canvas);
}

// Until the first plate has been taken, and in the tutorial for every plate that waits with the basin empty.
bool o_sink_plate_mask::shows_how() const {
  const bool learning = !record._tutorial_sink || !game.tutorial_finished();
  return learning && record.dish_number > 0 && !held_ && !game.exists<o_sink_plate_object>();
}

// It shows what to do: it glides into the basin and rests there, where its last copy is still fading. In the
// tutorial it goes along with the hand that shows the drag instead.
void o_sink_plate_mask::draw_ghost(Canvas& canvas) const {
  if (const auto carried = carried_by_hand(game, *this)) {
    if (carried->alpha > 0) canvas.draw(s_sink_plate_object, pos + carried->offset, {.alpha = carried->alpha});
    return;
  }
  constexpr double strongest = 0.7;
  const Point basin = game.at_factor(basin_spot);
  const Point ghost = pos + (basin - pos) * std::min(ghost_steps_ / ghost_glide_frames, 1.0);
  // The two opacities add up to 0.7. With the ghost at half the basin's x both copies stand at
  // 0.35; on arrival the moving one has 0.7 and the resting one 0.
  const double opacity = strongest * ghost.x / basin.x;
  canvas.draw(s_sink_plate_object, basin, {.alpha = strongest - opacity});
  canvas.draw(s_sink_plate_object, ghost, {.alpha = opacity});
}

void o_sink_plate_mask::draw_dragged(Canvas& canvas) const {
  if (!held_) return;
  canvas.draw(s_sink_plate_object, game.input.pointer, {.alpha = plate_alpha_});
  // The held plate is still the top of the pile, so its dirt is in row dish_number - 1.
  sc_draw_dish_dirt_gui(game, canvas, record.dish_number - 1, game.input.pointer, plate_alpha_);
}

}  // namespace pemma
