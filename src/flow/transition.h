#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The one way to change rooms: the curtain closes, the room is settled, and the curtain opens on the next.
/// A second request while the curtain is down only moves the destination.
void sc_goto_room(Game& game, Room destination);

/// The curtain of clouds between rooms. Its state is `game.curtain`.
class o_transition : public Object {
 public:
  explicit o_transition(Game& owner);

  void update() override;
  bool wants_draw() const override { return !game.curtain_idle(); }
  void draw_gui(Canvas& canvas) override;

 private:
  void open();
  void close();
  void settle();
  void load();
  void draw_clouds(Canvas& canvas) const;
  void draw_loading_bar(Canvas& canvas) const;

  double steps_ = 0;
  Countdown ad_cooldown_steps_;
  bool previous_music_state_ = true;
  bool previous_sound_state_ = true;
  bool closed_ = false;
};

}  // namespace pemma
