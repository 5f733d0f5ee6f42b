/*
 * Lets the player drag a soap bottle and a sponge from their homes to the plate in the basin.
 * SinkTool handles the reaching, dragging, flying home and stock, and calls work() while the tool
 * is held and a plate exists. The soap must come first: it sets the plate's `soaped` flag, which
 * lets the foam grow and the sponge be picked up. The sponge then wears down the spots of dirt,
 * and the plate notices by itself when none is left.
 */
#include "rooms/kitchen/sink/tools.h"

#include <algorithm>
#include <utility>

#include "assets/rooms/kitchen/sink.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "core/badges.h"
#include "core/controls/taps.h"
#include "core/needs.h"
#include "core/quality.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "rooms/kitchen/rooms.h"
#include "rooms/kitchen/sink/plates.h"
#include "rooms/kitchen/sink/tap.h"
#include "rooms/kitchen/stars.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/activity_bar.h"

namespace pemma {
namespace {

constexpr ParticleKind bubble{.picture = s_sink_bubble,
                              .size = {0.3, 0.9, 0.005},
                              .speed = {1 * sf, 4 * sf},
                              .direction = {0, 360, 0, 10},
                              .gravity = -0.06 * sf,
                              .alpha = {0.9, 0.7, 0},
                              .life = {25, 50}};

}  // namespace

SinkTool::SinkTool(Game& owner, const Kind& kind)
    : Object(owner, owner.at_factor(kind.home), kind.picture),
      drag_(*this, {.gate = close_up_gate | TapGate::hud, .reach = kind.reach}),
      kind_(kind),
      bubbles_(owner, bubble) {
  depth = -2;
}

void SinkTool::update() {
  auto* plate = game.first<o_sink_plate_object>();
  // Fades the tool between its resting and its held look over 10 steps of 0.1.
  approach(lifted_, drag_.held() ? 1 : 0, 0.1);
  if (!drag_.held() && plate && is_next(*plate)) {
    hint_.update(game);
  } else {
    hint_.value = 0;
  }

  if (at_home()) {
    if (drag_.reached_for(carried_offset(game, *this))) reach(plate);
  } else if (!drag_.held()) {
    fly_home();
  } else if (drag_.update() == Drag::Event::dropped) {
    // The sound has to be stopped here, because work() is no longer called once the tool is
    // dropped.
    sc_play_sound(game, sd_gui_woosh);
    sc_stop_sound(game, kind_.sound);
    let_go();
  } else if (plate) {
    work(*plate);
  }
}

void SinkTool::reach(const o_sink_plate_object* plate) {
  Usc_disable_click(game);
  // A tool already taken this visit skips the shop offer, since its item has left the stock and
  // the count may be 0. The offer comes before the plate checks, so it also appears with an empty
  // basin.
  if ((!taken_ && offer_unless_owned(game, kind_.item)) || !plate || !is_of_use(*plate)) return;
  picked_up();
  drag_.grab();
  sc_play_sound(game, sd_gui_woosh);
  hold_back_gui_hand(game);
}

void SinkTool::fly_home() {
  const double stride = 60 * factor * game.step();
  // The last stride lands exactly on the home spot; a full stride would overshoot it and the tool
  // would swing back and forth.
  pos = distance(pos, drag_.home) <= stride ? drag_.home : pos + polar(stride, engine::direction(pos, drag_.home));
}

// work() calls this in every frame of use, but the exchange lets only the first call of a visit
// through, so one item serves for the whole pile.
void SinkTool::take_from_stock() {
  if (std::exchange(taken_, true)) return;
  take_item(game, kind_.item);
  sc_set_refresh_stats(game, kind_.item);
  sc_flurry(game, kind_.event);
}

// Called by settle_sink() when no plate was finished. Clearing the flag means that a second call
// returns nothing more, and a tool that was never used returns nothing at all.
void SinkTool::give_back() {
  if (std::exchange(taken_, false)) give_item(game, kind_.item);
}

void SinkTool::blow_bubbles(Point at) { bubbles_.emit(at, thinned(game, 2)); }

void SinkTool::draw(Canvas& canvas) {
  bubbles_.draw(canvas);
  // A held tool is drawn by draw_held() among the overlays instead. With 3 in stock and one taken
  // the badge still says 3, and drops to 2 when the last plate is done.
  if (drag_.held()) return;
  draw_body(canvas);
  if (hint_.value > 0) draw_highlight(canvas, hint_.value);
  if (!at_home()) return;
  // The one in use counts until the last plate is done.
  const bool in_use = taken_ && !game.first<o_sink_plate_mask>()->all_clean;
  draw_stock_badge(canvas, game.at_factor(kind_.badge), owned(game, kind_.item) + (in_use ? 1 : 0));
}

void SinkTool::draw_held(Canvas& canvas) const {
  if (!drag_.held()) return;
  draw_body(canvas);
  if (const auto* plate = game.first<o_sink_plate_object>()) draw_progress(canvas, *plate);
}

o_sink_soap_GUI::o_sink_soap_GUI(Game& owner)
    : SinkTool(owner, {.item = Item::liquid_soap,
                       .picture = s_sink_soap,
                       .home = {1135, 208},
                       .badge = {1298, 229},
                       .reach = 2 * factor,
                       .sound = sd_bubbles,
                       .event = "Used Sink Liquid Soap"}) {}

bool o_sink_soap_GUI::is_next(const o_sink_plate_object& plate) const { return !plate.soaped; }

void o_sink_soap_GUI::picked_up() {
  drag_.grip = reached_position(*this, game.input.pointer, 2 * factor) - game.input.pointer;
}

void o_sink_soap_GUI::work(o_sink_plate_object& plate) {
  const double aim = engine::direction(pos, plate.pos);
  // Set before the distance test, so the bottle already turns towards the plate on its way there,
  // and the test uses the turned outline.
  tilt_ = aim - 90;
  if (distance(placed(game.library.box(s_sink_soap_pouring), pos, 1, tilt_), plate.box()) > 2 * factor) return;

  take_from_stock();
  // True for the first contact with this plate only, so the scrubbing hint is not restarted in
  // every frame of pouring.
  if (!std::exchange(plate.soaped, true) && !record._tutorial_request_park)
    game.first<o_sink_sponge_GUI>()->show_how_to_scrub();
  // Started only when silent; otherwise each frame of pouring would start the sound afresh.
  if (!game.audio.is_playing(sd_bubbles)) game.audio.set_gain(sc_play_sound(game, sd_bubbles), 0.9);
  blow_bubbles(pos + polar(250 * sf, aim));
}

void o_sink_soap_GUI::draw_body(Canvas& canvas) const {
  canvas.draw(picture, pos, {.alpha = 1 - lifted_});
  canvas.draw(s_sink_soap_pouring, pos, {.angle = tilt_, .alpha = lifted_});
}

void o_sink_soap_GUI::draw_progress(Canvas& canvas, const o_sink_plate_object& /*plate*/) const {
  // One spot can stand for the rest, as wash() raises the foam of all untouched spots at the same
  // rate. The bar goes away once that foam is full.
  const auto* spot = game.first<o_sink_trash_parent>();
  if (spot && spot->foam_alpha < 1)
    sc_draw_activity_progress(game, canvas, {.label = "Preparing", .current = spot->foam_alpha});
}

o_sink_sponge_GUI::o_sink_sponge_GUI(Game& owner)
    : SinkTool(owner, {.item = Item::dish_sponge,
                       .picture = s_sink_sponge,
                       .home = {2162, 254},
                       .badge = {2239, 383},
                       .reach = 2,
                       .sound = sd_cloth,
                       .event = "Used Sink Sponge"}),
      stars_(owner, bursting_stars(s_sink_star)) {}

bool o_sink_sponge_GUI::is_of_use(const o_sink_plate_object& plate) const { return plate.soaped; }

bool o_sink_sponge_GUI::is_next(const o_sink_plate_object& plate) const {
  return plate.soaped && record.dish_number > 0;
}

void o_sink_sponge_GUI::show_how_to_scrub() {
  const Point middle = game.at_factor(basin_spot);
  // Aims the hint at the dirt closest to the basin's middle, or at the middle itself when the
  // plate has no dirt.
  const o_sink_trash_parent* nearest = nullptr;
  for (const auto& spot : game.each<o_sink_trash_parent>())
    if (!nearest || distance(spot.pos, middle) < distance(nearest->pos, middle)) nearest = &spot;
  show_drag(game, on_the_dish(), nearest ? nearest->pos : middle, 0.9, pointing_up);
}

// A stroke that left dirt on the plate: the hand, back as she lets go, shows the way to what is left, which may lie
// beyond the reach of where the last stroke was rubbed.
void o_sink_sponge_GUI::let_go() {
  const auto& hand = record.gui_hand;
  // Comparing the start point tells the sponge's own hint from one that another object has put up,
  // which must be left alone.
  const bool shows_the_sponge = record.show_gui_hand && hand.drag_to && hand.start == on_the_dish();
  if (shows_the_sponge && game.exists<o_sink_trash_parent>()) show_how_to_scrub();
}

void o_sink_sponge_GUI::work(o_sink_plate_object& plate) {
  // fade_in() still writes the spots' opacity until the plate has arrived, and would undo any
  // scrubbing.
  if (!plate.arrived()) return;
  for (auto& spot : game.each<o_sink_trash_parent>()) {
    if (!is_near(spot.pos)) continue;
    // Resting the sponge on the dirt does nothing. Rubbing is a property of the drag and not of
    // the spot, so the remaining spots need no look either.
    if (!drag_.rubbing()) return sc_stop_sound(game, sd_cloth);
    keep_playing(game, sd_cloth);
    blow_bubbles(pos);
    take_from_stock();
    // Spots within reach are scrubbed in the same frame, so a stroke over two close spots wears
    // down both.
    spot.scrub();
  }
}

void o_sink_sponge_GUI::throw_stars() { stars_.emit(pos, thinned(game, 72)); }

void o_sink_sponge_GUI::draw(Canvas& canvas) {
  stars_.draw(canvas);
  SinkTool::draw(canvas);
  // While the sponge is in the hand, its copy at home fades out as the held one takes over.
  if (drag_.held()) canvas.draw(picture, drag_.home, {.alpha = 1 - lifted_});
}

void o_sink_sponge_GUI::draw_progress(Canvas& canvas, const o_sink_plate_object& plate) const {
  double dirt = 0;
  // Destroyed spots add nothing, so the sum falls steadily. A plate that came with 4 spots, with
  // two gone and two at 0.5, stands at 1 on a bar that runs from 4 to 0.
  for (const auto& spot : game.each<o_sink_trash_parent>()) dirt += spot.alpha;
  if (dirt == 0) return;
  sc_draw_activity_progress(
      game, canvas,
      {.label = "Cleaning", .initial = static_cast<double>(plate.initial_trash), .current = dirt, .max = 0});
}

}  // namespace pemma
