/*
 * Draws the child with her cross-fades, wish bubble, energy badge and shadow, all read from her
 * state without changing it. sc_draw_pemma paints from back to front: toilet shade, the pose
 * fading in, her body, what the place adds, sleep particles and the badge. The bubble is drawn by
 * a call of its own, and its picture and its area come from the same test, so they agree on when
 * it shows. Her shadow is a separate object just behind her that follows her position, scale and
 * alpha.
 */
#include "characters/pemma/drawing.h"

#include "assets/characters/pemma.h"
#include "assets/characters/things.h"
#include "characters/pemma/behaviour.h"
#include "core/badges.h"
#include "core/pause.h"
#include "core/place.h"

namespace pemma {
namespace {

/// Off the floor, or with a shadow of the pose's own.
bool casts_no_shadow(Picture pose) {
  return is_one_of(pose, {s_pemma_sleep, s_pemma_waking, s_pemma_toilet_idle, s_pemma_toilet_happy, s_pemma_need_toilet,
                          s_pemma_eat2, s_bedroom_puzzle_pemma, s_bedroom_abc_pemma});
}

/// On her way to a prop, she shows only there.
bool is_away(const o_pemma& her) {
  // A speed of 0 counts as fading only while the game runs, so that she does not vanish from the
  // room during a pause.
  const bool fading_at_toilet = her.goto_poop && her.animation_speed == 0 && !sc_is_paused(her.game);
  return her.goto_bed || fading_at_toilet || seat_of(her) != nullptr;
}

void draw_toilet_shade(const o_pemma& her, Canvas& canvas, double alpha) {
  canvas.draw(s_bathroom_shadow, her.game.at_factor(1059, 680), {.alpha = alpha});
}

/// As she fades out in one place, she fades in at the next.
void draw_cross_fades(const o_pemma& her, Canvas& canvas) {
  // Nothing to blend when she is wholly gone or wholly there.
  if (her.alpha <= 0 || her.fully_visible()) return;
  const auto draw_coming = [&](Picture pose, Point spot, double frame, double scale) {
    // The two strengths add up to one: with her own alpha at 0.3, the coming pose is drawn at 0.7.
    canvas.draw(pose, her.game.at_factor(spot), {.frame = frame, .scale = scale, .alpha = 1 - her.alpha});
  };
  const auto draw_standing = [&](Point spot) {
    // The picture runs from 0 to 10 as her alpha falls from 1 to 0. Her size follows from the
    // spot's height: beside the bed, 922 / 1445 * 1.1 gives about 0.70.
    draw_coming(s_pemma_stand_idle, spot, 10 - 10 * her.alpha, child_scale_at(spot.y * factor));
  };

  if (her.state == pemma_state_waking) {
    draw_standing(spot::beside_bed);
  } else if (her.state == pemma_state_toilet_done) {
    draw_standing(spot::beside_toilet);
  } else if (her.state == pemma_state_idle && her.goto_poop) {
    draw_toilet_shade(her, canvas, 1 - her.alpha);
    // Here the pictures run the other way, from 10 down to 0, so the pose reaches its first
    // picture as she arrives.
    draw_coming(s_pemma_toilet_idle, spot::on_toilet, 10 * her.alpha, spot::toilet_scale);
  } else if (her.state == pemma_state_idle && her.goto_bed && her.game.room() == Room::bedroom) {
    draw_coming(s_pemma_waking, spot::sitting_up, 10 * her.alpha, spot::bed_scale);
  }
}

// Pictures 3 up to 4 give the largest shadow. Below 1 and above 5 it is 0.95, and for the rest,
// such as 2 or 4.5, it is 0.92.
double ball_shadow_size(double frame) {
  if (frame >= 3 && frame < 4) return 0.98;
  return frame < 1 || frame > 5 ? 0.95 : 0.92;
}

void draw_body(const o_pemma& her, Canvas& canvas) {
  const auto shade = [&](const Box& area, double size, double strength) {
    // The areas are measured from her feet and scaled with her, so the shade keeps its place at
    // any size and fades with her.
    draw_floor_shadow(canvas, placed(area, her.pos, her.scale * (sf * size), 0), strength * her.alpha);
  };
  // The shadow object skips this pose, so its shade is drawn here. The ball pose below gets its
  // shade on top of the usual shadow. Both come before her body, to lie under it.
  if (her.picture == s_bedroom_abc_pemma) shade({-18, 6, 18, 21}, 1, 0.3);
  if (her.picture == s_pemma_ballplay) shade({-43, 9, 9, 30}, ball_shadow_size(her.frame), 0.2);
  her.draw_self(canvas);
  if (her.state == pemma_state_happy && her.refill.alpha > 0)
    canvas.draw(s_gui_energy_refill_props, {her.pos.x, her.refill.y},
                {.scale = her.refill.scale, .alpha = her.alpha * her.refill.alpha});
}

BubbleIcon tutorial_wish(const o_pemma& her) {
  const Record& record = her.record;
  if (her.state == pemma_state_tutorial_request) {
    // Each test pairs a wish already raised with the step that fulfils it. The first still open
    // wins, so with both toy and dress open the toy is shown.
    if (record._tutorial_request_toy && !record._tutorial_toy) return icon_of(request_tutorial_toy);
    if (record._tutorial_request_wardrobe && !record._tutorial_request_dress) return icon_of(request_tutorial_dress);
    if (record._tutorial_request_icecream && !record._tutorial_initial_icecream)
      return icon_of(request_minigame, game_icecream);
  }
  if (her.state == pemma_state_needs_toilet && her.game.room() != Room::bathroom && !record._tutorial_boo &&
      !record._tutorial_happiness_potion)
    return icon_of(request_use_toilet);
  // Reached too when none of the wishes above is open. Outside a yawn the icon is empty and no
  // bubble appears.
  return icon_of(her.picture == s_pemma_yawn ? request_sleep : request_none);
}

BubbleIcon wish_shown(const o_pemma& her) {
  // In the request state the bubble holds her wish; in any other state that shows one, it is the
  // mess to be cleaned.
  if (her.shows_bubble()) return icon_of(her.state == pemma_state_request ? her.wish.current : her.clean_up_request);
  return her.game.tutorial_finished() ? BubbleIcon{} : tutorial_wish(her);
}

}  // namespace

void sc_draw_pemma(const o_pemma& her, Canvas& canvas) {
  Game& game = her.game;
  if (her.disabled) return;
  if (her.sits_on_toilet()) draw_toilet_shade(her, canvas, 1);
  draw_cross_fades(her, canvas);
  // When she is on her way to a prop her own body is left out, but the pose fading in above is
  // still drawn.
  if (her.alpha > 0 && !is_away(her)) draw_body(her, canvas);
  // Called even when she is invisible or away; only a disabled child stops it.
  game.place().with_child(game, canvas);
  her.sleep_particles.draw(canvas);
  if (const auto badge = no_energy_badge(her)) sc_draw_energy_icon_unavailable(game, canvas, *badge);
}

std::optional<Point> no_energy_badge(const o_pemma& her) {
  if (her.record._can_play || her.picture != s_pemma_sleep || her.alpha == 0) return std::nullopt;
  // Half her height above her feet, the middle of the sleeping picture.
  return her.pos - Point{0, her.height() / 2};
}

namespace {

// From her feet, in her own units.
constexpr Point her_temple{150, -285};

BubbleIcon bubble_shown(const o_pemma& her) {
  // No bubble without energy, in sleep, on the way to bed or during a fade, whatever she wishes
  // for.
  if (!her.record._can_play || her.asleep() || her.goto_bed || !her.fully_visible()) return {};
  return wish_shown(her);
}

}  // namespace

void draw_bubble(const o_pemma& her, Canvas& canvas) {
  const BubbleIcon icon = bubble_shown(her);
  if (icon.picture) draw_wish_bubble(her.game, canvas, her, her_temple, icon);
}

// Uses the same test and anchor as draw_bubble, so the area matches the bubble on screen.
std::optional<Box> wish_bubble(const o_pemma& her) {
  if (!bubble_shown(her).picture) return std::nullopt;
  return wish_bubble_area(her.game, her, her_temple);
}

o_pemma_shadow::o_pemma_shadow(Game& owner) : Object(owner, {}, s_pemma_shadow) { persistent = true; }

void o_pemma_shadow::late_update() {
  // Half a step behind her, yet in front of mom, who stands 0.75 behind. Taken in the late update
  // so as to follow the depth she has been given in this step.
  if (const auto* her = game.first<o_pemma>()) depth = her->depth + 0.5;
}

void o_pemma_shadow::draw(Canvas& canvas) {
  const auto* her = game.first<o_pemma>();
  // is_away is shared with the body's drawing, so no shadow is left behind where she is not drawn.
  if (!her || her->alpha <= 0 || is_away(*her) || casts_no_shadow(her->picture)) return;
  canvas.draw(picture, her->pos, {.scale = her->scale, .alpha = her->alpha});
}

}  // namespace pemma
