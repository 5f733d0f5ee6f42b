/*
 * Puts each frame of a room together in two passes, one beneath the objects and one above them,
 * from the drawing functions of its Place. One persistent painter holds the backdrop, the daylight
 * and the weather, and the free functions reach it through `with_painter`, which does nothing when
 * there is no painter. Sky and land are drawn through these functions because they must also open
 * the backdrop above them.
 */
#include "render/draw.h"

#include "characters/hands.h"
#include "characters/surroundings.h"
#include "core/pause.h"
#include "core/place.h"
#include "progression/unlock_effect.h"
#include "render/render.h"
#include "render/scenery.h"

namespace pemma {
namespace {

/// The hands that no prop or character draws itself.
std::vector<const o_gui_hand*> free_hands(const Game& game) {
  std::vector<const o_gui_hand*> hands;
  // A view that begins at the room's left edge does not count as zoomed in.
  const bool zoomed_in = game.view && game.view->left > 0;
  if (zoomed_in || is_one_of(game.room(), {Room::shop, Room::mirror})) return hands;
  // The three hands left out here are drawn by others, and would otherwise appear twice.
  for (const auto& hand : game.each<o_gui_hand>())
    if (!is_one_of(hand.tutorial_index, {hand_tap_to_rest, hand_feed_cat, hand_touch_pemma})) hands.push_back(&hand);
  return hands;
}

/// It is there from start-up on, unless a picture view has put the whole room aside.
void with_painter(Game& game, const auto& act) {
  if (auto* painter = game.first<o_draw>()) act(*painter);
}

}  // namespace

o_draw::o_draw(Game& owner) : Object(owner), weather(owner) {
  // It must run during a pause for the escape key to work; the update itself then stops before
  // weather and daylight.
  persistent = updates_while_paused = true;
  depth = layer::scenery;
}

void o_draw::update() {
  if (game.input.escape_key && game.system == System::desktop) game.quit();
  if (sc_is_paused(game)) return;
  if (!is_one_of(game.room(), {Room::logo, Room::intro})) weather.sc_set_weather();
  daylight.update(game);
}

void o_draw::draw(Canvas& canvas) {
  // Order matters: `close` drops the openings of the last frame, the layer behind makes this
  // frame's, and `backdrop.draw` uses them. An opening made after that has no effect, as the next
  // frame drops it.
  backdrop.close(game.room_box());
  game.place().behind_backdrop(game, canvas);
  backdrop.draw(game, canvas);
  game.place().over_backdrop(game, canvas);
}

void o_draw::draw_gui(Canvas& canvas) {
  const Place& place = game.place();
  place.foreground(game, canvas);
  // The tint lies over the foreground, but under whatever `over_tint` and the hands draw, which
  // keep their own colours.
  if (place.tinted && !is_front_end(game.room())) daylight.sc_draw_sky_filter(game, canvas);
  place.over_tint(game, canvas);

  if (!room_is_dark(game) && !room_hands_wait(game))
    for (const o_gui_hand* hand : free_hands(game)) hand->draw_self(canvas);

  if (weather_is_in_front(game)) weather.draw(canvas);
  // Comes last, so that lightning whitens everything drawn in this pass.
  if (record._quality == quality_high) canvas.fill(game.room_box(), {colour::white, weather.thunder.flash()});
}

void create_render_controller(Game& game) { game.create<o_draw>(); }

void prewarm_weather(Game& game) {
  with_painter(game, [](o_draw& painter) { painter.weather.prewarm(); });
}

void cancel_thunder(Game& game) {
  with_painter(game, [](o_draw& painter) { painter.weather.thunder.cancel(); });
}

void let_it_snow(Game& game) {
  with_painter(game, [](o_draw& painter) { painter.weather.let_it_snow(); });
}

void sc_draw_sky(Game& game, Canvas& canvas, const Box& area, double steady_alpha) {
  with_painter(game, [&](o_draw& painter) {
    painter.daylight.draw_sky(canvas, area, steady_alpha);
    // Without an opening the backdrop would be copied over this area and wipe out the sky just
    // drawn.
    painter.backdrop.open(area);
  });
}

void draw_sky_band(Game& game, Canvas& canvas, double design_bottom) {
  // Spans the full width of the room, from its top down to `design_bottom`, which is scaled here
  // and must be passed unscaled.
  sc_draw_sky(game, canvas, {0, 0, game.room_size.x, design_bottom * sf});
}

void sc_draw_land(Game& game, Canvas& canvas, Picture land, Point at, Scale scale) {
  with_painter(game, [&](o_draw& painter) {
    painter.daylight.draw_land(canvas, land, at, scale);
    // Opens the box of the picture as placed and scaled, not its outline; within it the backdrop's
    // own opacity decides what shows.
    painter.backdrop.open(placed(game.library.box(land), at, scale, 0));
  });
}

void draw_weather(Game& game, Canvas& canvas) {
  with_painter(game, [&](o_draw& painter) { painter.weather.draw(canvas); });
}

void draw_backdrop(Game& game, Canvas& canvas, Picture picture, double alpha) {
  canvas.draw(picture, game.at_design(0, 0), {.alpha = alpha});
}

void forget_backdrop(Game& game) {
  // The next draw composes the backdrop again, which is needed when something painted into it has
  // changed.
  with_painter(game, [](o_draw& painter) { painter.backdrop.forget(); });
}

void draw_scenery(Game& game, Canvas& canvas) {
  // Runs only the pass beneath the objects; tint, hands and weather are not included.
  with_painter(game, [&](o_draw& painter) { painter.draw(canvas); });
}

}  // namespace pemma
