#pragma once

#include "core/object.h"

namespace pemma {

struct StoryPage;

/// The box that types a page's sentence while mom reads it.
class o_story_text : public Object {
 public:
  o_story_text(Game& owner, const StoryPage& first_page) : Object(owner), page_(&first_page) {}

  void show(const StoryPage& page);
  void fade_out() { leaving_ = true; }

  void update() override;
  void draw_gui(Canvas& canvas) override;

 private:
  const StoryPage* page_;
  double text_length_ = 1;
  double opacity_ = 0;
  bool leaving_ = false;
  bool sound_played_ = false;
};

}  // namespace pemma
