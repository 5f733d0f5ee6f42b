/*
 * Puts the cat's bed and ball into a room and turns a tap on the one and a drag of the other into
 * something the cat does. Both read their places, pictures and sizes from a shared corner of
 * constants, which they hold by reference. A tap or drag first has to pass the tutorial and the
 * offer to own the item, then the checks on what the cat is doing, before she is sent off. From
 * then on the bed's update makes her doze and animates her sleeping picture, while the ball in
 * play is drawn at her position by frames that roll advances.
 */
#include "characters/cat/things.h"

#include "assets/characters/cat.h"
#include "assets/characters/pemma.h"
#include "assets/characters/things.h"
#include "characters/cat/messes.h"
#include "characters/pemma/pemma.h"
#include "core/needs.h"
#include "core/offers.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "services/analytics.h"

namespace pemma {

struct CatCorner {
  struct Pictures {
    Picture unlocked;
    Picture locked;

    // Goes by unlocked, not by owned: a thing that can be bought but is not yet owned already
    // shows its unlocked picture.
    Picture of(const Game& game, Item item) const { return is_unlocked(game, item) ? unlocked : locked; }
  };

  // The top left corner of the bed, whose padlock is set half a width and half a height further
  // in. The ball's padlock sits right on the ball's own spot.
  Point bed_at;
  Pictures bed_back;
  Pictures bed_front;
  // Stretches the distances between the parts of the bed, not the pictures: in the bedroom the
  // front lies 50 * 1.05 = 52.5 units below the back.
  double bed_size;
  double bed_lock_size;
  Point ball_at;
  Pictures ball;
  double ball_lock_size;
};

namespace {

// The corners must outlive the bed and the ball, which keep references to them. As constants of
// the namespace they do.
constexpr CatCorner living_corner{
    .bed_at = {1243, 914},
    .bed_back = {s_living_pet_bed_back, s_living_pet_bed_back_locked},
    .bed_front = {s_living_pet_bed_front, s_living_pet_bed_front_locked},
    .bed_size = 1,
    .bed_lock_size = 1,
    .ball_at = {314, 978},
    .ball = {s_living_cat_ball, s_living_cat_ball_locked},
    .ball_lock_size = 0.7,
};

constexpr CatCorner bedroom_corner{
    .bed_at = {1135, 877},
    .bed_back = {s_bedroom_cat_bed_back, s_bedroom_cat_bed_back_locked},
    .bed_front = {s_bedroom_cat_bed_front, s_bedroom_cat_bed_front_locked},
    .bed_size = 1.05,
    .bed_lock_size = 0.9,
    .ball_at = {594, 1000},
    .ball = {s_bedroom_cat_ball, s_bedroom_cat_ball_locked},
    .ball_lock_size = 0.65,
};

// Bed and ball share one gate, so what holds back a tap on the bed also holds back a drag of the
// ball.
constexpr TapGate gate = (TapGate::room - TapGate::shop) | TapGate::old_dialog | TapGate::reward_prop;

/// An item, and the events sent when it is tapped before it is owned.
struct Offer {
  Item item;
  std::string_view while_locked;
  std::string_view once_unlocked;
};

constexpr Offer bed_offer{Item::cat_bed, "Tried to unlock Cat Bed", "Tried to buy Cat Bed"};
constexpr Offer ball_offer{Item::cat_ball, "Tried to unlock Cat Ball", "Tried to buy Cat Ball"};

// False without any event when the item is owned, so the caller goes on. Otherwise one event is
// sent, such as "Tried to buy Cat Bed" for a bed that is unlocked but not owned, and the answer of
// offer_to_own decides whether the caller stops.
bool report_and_offer(Game& game, const Offer& offer) {
  if (owns(game, offer.item)) return false;
  sc_flurry(game, is_unlocked(game, offer.item) ? offer.once_unlocked : offer.while_locked);
  return offer_to_own(game, offer.item);
}

// Null counts as not free, so a caller may use the pointer once this has returned true.
bool is_free_to_play(const o_cat* cat) { return cat && !cat->resting() && !cat->eating() && !cat->force_eat; }

}  // namespace

void create_cat_things(Game& game) {
  // Any room other than the bedroom gets the living room's corner.
  const CatCorner& corner = game.room() == Room::bedroom ? bedroom_corner : living_corner;
  game.create<o_cat_bed>(corner);
  game.create<o_cat_ball>(corner);
}

o_cat_bed::o_cat_bed(Game& owner, const CatCorner& corner)
    : Object(owner, owner.at_design(corner.bed_at), corner.bed_back.unlocked),
      corner_(corner),
      press_(*this, {.gate = gate}) {
  depth = -9;
}

void o_cat_bed::update() {
  // The glow stands still while the bed is pressed, as draw then uses a fixed strength instead.
  if (!press_.down()) glow_.update();
  if (press_.released_inside(child_exists(game) && !room_is_dark(game))) invite_cat();

  auto* cat = game.first<o_cat>();
  if (!has_cat || !cat) return;
  cat_index_ += 0.25 * game.step();
  cat->doze();
  // She fades in while her energy is below full and fades out once it is full, in steps of 0.1.
  approach(cat_alpha, record._cat_energy < o_cat::full_meter ? 1 : 0, 0.1);
}

void o_cat_bed::invite_cat() {
  auto* cat = game.first<o_cat>();
  // The order matters: the event and the offer come last, so a tap during the tutorial, on an
  // occupied bed or without a cat causes neither.
  if (ask_to_finish_tutorial(game) || has_cat || !cat || report_and_offer(game, bed_offer)) return;
  // Owning the bed is not enough. The check of goto_bed keeps a second tap, while she is on her
  // way, from being reported and rewarded again.
  if (!is_unlocked(game, Item::cat) || cat->eating() || cat->state == cat_state_ball_play || cat->goto_bed) return;
  cat->send_to_bed();
  glow_.mark_used();
  sc_set_refresh_stats(game, Item::cat_bed);
  sc_set_cat_request_reward(game, request_cat_bed);
  sc_flurry(game, "Used Cat Bed");
  sc_play_sound(game, sd_gui_woosh);
}

std::optional<Padlock> o_cat_bed::padlock_for(Item item) const {
  if (item != Item::cat_bed) return std::nullopt;
  return Padlock{pos + Point{width(), height()} / 2, corner_.bed_lock_size};
}

void o_cat_bed::draw(Canvas& canvas) {
  const double unit = sf * corner_.bed_size;
  const Picture back = corner_.bed_back.of(game, Item::cat_bed);
  const Picture front = corner_.bed_front.of(game, Item::cat_bed);
  const Point front_at = pos + Point{0, 50 * unit};

  draw_floor_shadow(canvas, Box{-20 * sf, 40 * sf, width(), height() + 11 * sf} + pos, 0.2);
  canvas.draw(back, pos);
  // Drawn between back and front, so that the front edge covers her. With no cat in bed yet,
  // cat_alpha is 0 and nothing shows.
  canvas.draw(s_cat_sleeping, pos + Point{122, 51} * unit, {.frame = cat_index_, .alpha = cat_alpha});
  canvas.draw(front, front_at);
  draw_padlock_of(*this, Item::cat_bed, canvas);

  // The same two pictures are laid over everything once more, but added as light, so the cat and
  // the padlock beneath stay visible.
  const Look shine{.alpha = press_.down() ? 0.3 : glow_.strength(), .blend = Blend::add};
  canvas.draw(back, pos, shine);
  canvas.draw(front, front_at, shine);
}

o_cat_ball::o_cat_ball(Game& owner, const CatCorner& corner)
    : Object(owner, owner.at_design(corner.ball_at), corner.ball.unlocked),
      corner_(corner),
      drag_(*this, {.gate = gate}) {
  // Keeps the ball out of ordinary drawing; the draw functions below are called for it instead.
  visible = false;
  // The further down the floor, the nearer and larger: at a y of 1445 * factor the scale is 1 +
  // 0.3 * factor.
  scale = pos.y / (1445 * factor) + 0.3 * factor;
}

void o_cat_ball::update() {
  // The ball can be picked up again once it has wholly faded in. This relies on approach ending on
  // exactly 1.
  if (!carried() && can_use && alpha == 1 && !room_is_dark(game) && drag_.reached_for()) pick_up();
  if (can_use) approach(alpha, 1, 0.1);
  // A bouncing picture lasts several updates, so the sound is kept going rather than started anew
  // on each.
  if (bounces()) keep_playing(game, sd_gui_woosh);
  if (drag_.update(false) == Drag::Event::dropped) drop();
}

void o_cat_ball::pick_up() {
  if (ask_to_finish_tutorial(game) || report_and_offer(game, ball_offer)) return;
  // With a cloth already under the finger, the ball stays where it is.
  if (!is_free_to_play(game.first<o_cat>()) || game.exists<o_cleaner>()) return;
  drag_.grab();
  alpha = 0;
  sc_play_sound(game, sd_gui_woosh);
}

void o_cat_ball::drop() {
  // The ball goes home whatever comes of the drop, and fades in there from nothing.
  drag_.put_back();
  alpha = 0;
  auto* cat = game.first<o_cat>();
  if (!game.curtain_idle() || !is_free_to_play(cat) || cat->alpha < 1 || cat->goto_bed) return;
  if (!is_unlocked(game, Item::cat) || !cat->touch_box(1).contains(game.input.pointer)) return;

  // Also stops the fade in update, so alpha stays at the 0 set above and no second ball shows in
  // the corner during the game.
  can_use = false;
  cat->play_with_ball();
  mark_done(game, record._tutorial_cat_ball);
  sc_set_refresh_stats(game, Item::cat_ball);
  sc_set_cat_request_reward(game, request_cat_ball);
  sc_flurry(game, "Used Cat Ball");
  sc_play_sound(game, sd_meow);
  auto* child = game.first<o_pemma>();
  // She laughs only from her plain standing pose, so no other animation is cut short.
  if (child && child->fully_visible() && child->state == pemma_state_idle && child->picture == s_pemma_stand_idle)
    child->start(pemma_state_laugh);
}

bool o_cat_ball::roll() {
  frame += 0.25 * game.step();
  if (!at_last_frame()) return false;
  frame = 0;
  return true;
}

std::optional<Padlock> o_cat_ball::padlock_for(Item item) const {
  if (item != Item::cat_ball) return std::nullopt;
  return Padlock{pos, scale * corner_.ball_lock_size};
}

// Looks at the whole part of the frame: at a quarter frame a step, 2, 2.25, 2.5 and 2.75 all count
// as 2.
bool o_cat_ball::bounces() const { return is_one_of(static_cast<int>(frame), {2, 4, 7}); }

void o_cat_ball::draw_shadow(Canvas& canvas, Point at, double size, double spread, double opacity) const {
  const double half_width = width() * size * 0.7 * spread / 2;
  const double unit = sf * size;
  draw_floor_shadow(canvas, Box{-half_width, 28 * 0.7 * unit, half_width - 4 * unit, 49 * 0.7 * unit} + at,
                    0.2 * opacity);
}

void o_cat_ball::draw_resting_shadow(Canvas& canvas) const {
  if (!carried() && can_use) draw_shadow(canvas, pos, scale.y, 1, alpha);
}

void o_cat_ball::draw_resting(Canvas& canvas) const {
  if (!carried()) canvas.draw(corner_.ball.of(game, Item::cat_ball), pos, {.scale = scale, .alpha = alpha});
  draw_padlock_of(*this, Item::cat_ball, canvas);
}

void o_cat_ball::draw_in_play(Canvas& canvas, const o_cat& cat) const {
  // Her scale is part of the offset, so when she is mirrored the ball moves to her other side.
  const Point at = cat.pos + Point{39, 34} * sf * cat.scale;
  const bool at_peak = is_one_of(static_cast<int>(frame), {3, 8});
  // Takes scale.y because scale.x is negative when she is mirrored. The shadow is narrowest, at
  // 0.9, while the ball is at its peak.
  draw_shadow(canvas, at, 0.7 * cat.scale.y, at_peak ? 0.9 : bounces() ? 0.95 : 1, cat.alpha);
  canvas.draw(picture, at, {.frame = frame, .scale = cat.scale * 0.7});
}

void draw_dragged_cat_ball(Game& game, Canvas& canvas) {
  if (const auto* ball = game.first<o_cat_ball>(); ball && ball->carried()) ball->draw_self(canvas);
}

}  // namespace pemma
