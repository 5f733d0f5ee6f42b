/*
 * Takes the game from one room to the next behind a curtain of clouds, one stage per update. A
 * request sets the destination and starts the closing; once covered, the game is paused and muted
 * while a countdown runs, then the old room is settled and the next one's assets are loaded. Only
 * when these are ready does the room change and the curtain open. The stage is kept partly in
 * game.curtain and partly in closed_, and steps_ is shared by loading and opening, so each must
 * leave it at 0 for the next.
 */
#include "flow/transition.h"

#include <algorithm>

#include "assets/flow.h"
#include "assets/fonts.h"
#include "core/pause.h"
#include "core/place.h"
#include "core/text.h"
#include "flow/prefetch.h"
#include "flow/sound.h"
#include "services/ads.h"

namespace pemma {
namespace {

constexpr double cover_rate = 0.03;
constexpr double frames_before_opening = 12;
constexpr double loading_updates = 45;
constexpr double updates_to_fill_bar = 39;

}  // namespace

void sc_goto_room(Game& game, Room destination) {
  game.record._next_room = destination;
  game.curtain.transition = transition_closing;
}

o_transition::o_transition(Game& owner) : Object(owner) {
  persistent = updates_while_paused = true;
  on_pause = OnPause::keep;
  depth = layer::curtain;
}

void o_transition::update() {
  // The order matters: the transition still reads as closing during the countdown and the loading,
  // so close() is tested last. Run again, it would save the muted settings as the player's own.
  if (game.curtain.transition == transition_opening) {
    open();
  } else if (game.curtain.load_next) {
    load();
  } else if (closed_) {
    if (ad_cooldown_steps_.due(game)) settle();
  } else if (game.curtain.transition == transition_closing) {
    close();
  }
}

void o_transition::open() {
  remove_banner(game);
  steps_ += game.step();
  if (!at_least(steps_, frames_before_opening)) return;
  // The update that brings the cover to 0 sets the master gain, and the one after it finds 0 here
  // and ends the transition.
  if (game.curtain.cover == 0) {
    game.curtain.transition = transition_idle;
    steps_ = 0;
  } else if (approach(game.curtain.cover, 0, cover_rate)) {
    game.audio.set_master_gain(1);
  }
}

void o_transition::close() {
  if (!approach(game.curtain.cover, 1, cover_rate)) return;
  closed_ = true;
  sc_pause_game(game);
  // Saved before they are switched off below, for settle() to put back. The mix in between still
  // sees the player's own settings, with the game already paused.
  previous_music_state_ = record._music;
  previous_sound_state_ = record._sound;
  sc_sound_behavior(game);
  if (game.room() != Room::info) record._music = record._sound = false;
  ad_cooldown_steps_.start(sc_check_show_ads(game));
}

void o_transition::settle() {
  // Put back first, so that settle_room already finds the player's settings.
  record._music = previous_music_state_;
  record._sound = previous_sound_state_;
  game.places.settle_room(game);
  sc_load_next_textures(game);
  steps_ = 0;
  closed_ = false;
  game.curtain.load_next = true;
}

// Counted in updates, not in time: the loading itself makes these frames long. Where the room's files come over the
// network, the closed curtain waits for them frame by frame.
void o_transition::load() {
  // Tested from left to right: up to the 44th update nothing else is asked, and the sounds are
  // asked for only once all the files are here.
  if (++steps_ < loading_updates || next_room_arrival(game) != Arrival::here || !next_sounds_are_loaded(game)) return;
  // The room's pictures were decoded while the curtain was drawn. What is left is waited for here, before the room
  // takes memory of its own; on one thread, over the frames that it takes.
  if (!game.canvas.finish_loading()) return;
  if (sc_is_paused(game)) sc_unpause(game);
  sc_stop_all_sounds(game);
  steps_ = 0;
  game.curtain.transition = transition_opening;
  game.curtain.load_next = false;
  // Comes last, when the pause is lifted, the old sounds are stopped and the curtain is set to
  // open.
  game.change_room(game.number_of(record._next_room));
}

void o_transition::draw_gui(Canvas& canvas) {
  if (game.curtain.transition == transition_opening && game.room() <= Room::info) return;
  draw_clouds(canvas);
  if (game.curtain.load_next) draw_loading_bar(canvas);
}

void o_transition::draw_clouds(Canvas& canvas) const {
  const Point size = game.library.box(s_loading_cloud).size();
  // Cover 0 puts a cloud at `from`, 1 at `to` and 0.5 halfway between. A facing of -1 mirrors it.
  const auto slide = [&](Point from, Point to, double facing) {
    canvas.draw(s_loading_cloud, from + (to - from) * game.curtain.cover, {.scale = {facing, 1}});
  };
  const Point top = at_design(734, 93);
  const Point bottom = at_design(1065, 1017);
  const Point left = at_design(637, 525);
  const Point right = at_design(1298, 538);
  const Point beside{size.x, 0};
  const Point above{top.x, -size.y / 2};
  const Point below{bottom.x, game.room_size.y + size.y / 2};

  slide(above, top, -1);
  slide(above + beside, top + beside, 1);
  slide(below, bottom, 1);
  slide(below - beside, bottom - beside, -1);
  slide({-size.x / 2, left.y}, left, 1);
  slide({game.room_size.x + size.x / 2, right.y}, right, -1);
}

void o_transition::draw_loading_bar(Canvas& canvas) const {
  const Box& bar = game.library.box(s_loading_bar);
  const Point fill = game.library.box(s_loading_bar_filled).size();
  const Point centre{game.room_size.x / 2, game.room_size.y - (50 + bar.height() / 2) * sf};
  // A third full after 13 updates and full at 39, six before the room can change. Capped, as
  // steps_ counts on while files are awaited.
  const double share = std::min(steps_ / updates_to_fill_bar, 1.0);

  canvas.draw(s_loading_bar, centre - bar.centre() * sf, {.scale = sf});
  // Placed by the full width, not by the share, so the left end stays put and the bar grows to the
  // right.
  canvas.draw_part(s_loading_bar_filled, {0, 0, fill.x * share, fill.y}, centre - fill * (sf / 2), {.scale = sf});
  sc_draw_text_with_shadow_color(canvas, "Loading...", centre,
                                 {.font = f_main, .scale = 1.2 * sf, .colour = {255, 217, 0}}, {112, 76, 0});
}

}  // namespace pemma
