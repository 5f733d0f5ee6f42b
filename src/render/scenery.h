#pragma once

#include "core/basics.h"
#include "engine/assets/handles.h"

// What a Place draws its layers with:
//
//   place.behind_backdrop = sky_band<290>;
//   place.backdrop = whole_picture<b_park>;
//
// The backdrop is see-through only where a sky or a landscape was drawn behind it. Everywhere else it is copied
// without blending, which is what keeps a frame cheap.

namespace pemma {

/// The sky of the time of day.
void sc_draw_sky(Game& game, Canvas& canvas, const Box& area, double steady_alpha = 1);
/// The sky across the room, down to a line of the design space.
void draw_sky_band(Game& game, Canvas& canvas, double design_bottom);
/// The view through a window: a picture with a frame for each phase of the day.
void sc_draw_land(Game& game, Canvas& canvas, Picture land, Point at, Scale scale = {});
/// The rain or snow, for a room that shows it behind something. Out of doors it is drawn over the scene unasked.
void draw_weather(Game& game, Canvas& canvas);

/// Draws a picture that spans the design space; the 4:3 layout loses both its ends.
void draw_backdrop(Game& game, Canvas& canvas, Picture picture, double alpha = 1);
/// Has the Place's backdrop composed anew, as for the next page of the story.
void forget_backdrop(Game& game);
/// All that lies under the room's objects, as in the world pass.
void draw_scenery(Game& game, Canvas& canvas);

template <Picture Shown>
void whole_picture(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, Shown);
}

template <int DesignBottom>
void sky_band(Game& game, Canvas& canvas) {
  draw_sky_band(game, canvas, DesignBottom);
}

}  // namespace pemma
