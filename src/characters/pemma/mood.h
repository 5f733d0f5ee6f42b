#pragma once

#include <string>

#include "characters/pemma/pemma.h"
#include "core/controls/timers.h"

namespace pemma {

/// Opens a mood bubble over her if a need has left the band that was last shown.
void sc_pemma_check_mood(o_pemma& her, Need need, std::string name);

/// A face over the child's head that turns into another, beside the name of the need.
class o_pemma_mood : public Object {
 public:
  o_pemma_mood(Game& owner, MoodBand from, MoodBand to, std::string name);

  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;

 private:
  bool follow_child();
  void draw_label(Canvas& canvas, double opacity) const;

  MoodBand old_face_;
  MoodBand new_face_;
  std::string mood_text_;
  double age_ = 0;
  Pulse hint_glow_{.high = 0.6, .rate = 0.05};
};

/// The kiss that the child blows: it waits on her lips, then flies at the screen.
class o_gui_kiss : public Object {
 public:
  o_gui_kiss(Game& owner, Point at);

  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;

 private:
  bool blown_ = false;
};

}  // namespace pemma
