#include "tutorial/story/story.h"

#include <cmath>

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/text.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/analytics.h"
#include "tutorial/story/caption.h"
#include "tutorial/story/pages.h"

namespace pemma {
namespace {

void end_story(Game& game) {
  game.record.skip_story = true;
  sc_goto_room(game, Room::worldmap);
}

/// The open book.
class o_story_page : public Object {
 public:
  /// Opens at a page. `put_back` says she has been put back in the story, the map she went for being unable to come
  /// (its files not yet on the device): then the story goes on to the map only at her tap, rather than closing the
  /// curtain on her by itself again and again.
  o_story_page(Game& owner, std::size_t first, bool put_back)
      : Object(owner),
        caption_(owner.create<o_story_text>(story_pages.at(first))),
        number_(first),
        skip_cooldown_{story_pages.at(first).least_frames},
        put_back_(put_back) {
    // The pages already read are let go, as they are when read through.
    for (std::size_t read = 0; read < first; ++read) game.canvas.flush(story_pages[read].folder);
  }

  std::size_t number() const { return number_; }

  /// Starts the fade to the next page; the last page ends the story.
  void turn() {
    if (last()) return end_story(game);
    if (std::exchange(leaving_, true)) return;
    caption_.fade_out();
  }

  void update() override {
    age_ += game.step();
    skip_cooldown_.ran_out(game);
    const bool turns_by_itself = !(last() && put_back_);
    if (turns_by_itself && !skip_cooldown_.running() && game.curtain_idle() && !game.audio.is_playing(page().voice))
      turn();
    if (leaving_ && approach(next_alpha_, 1, story_fade_rate)) sc_story_spawn();
  }

  void draw(Canvas& canvas) override {
    draw_page(canvas, page(), age_);
    if (next_alpha_ <= 0) return;
    // Composed once and faded as a whole, so that its backdrop does not show through its figures.
    if (!next_page_) canvas.paint(next_page_, game.room_box(), [&] { draw_page(canvas, story_pages[number_ + 1], 0); });
    canvas.draw(next_page_, {}, {.alpha = next_alpha_});
  }

 private:
  const StoryPage& page() const { return story_pages[number_]; }
  bool last() const { return number_ + 1 == story_pages.size(); }

  /// Puts the next page in the place of this one, whose pictures are not needed again.
  void sc_story_spawn() {
    game.canvas.flush(page().folder);
    ++number_;
    age_ = next_alpha_ = 0;
    leaving_ = false;
    next_page_ = {};
    skip_cooldown_.start(page().least_frames);
    caption_.show(page());
    sc_stop_all_sounds(game);
  }

  void draw_page(Canvas& canvas, const StoryPage& shown, double age) const {
    constexpr double pose_speed = 0.25;
    sc_story_draw_background(canvas, shown.backdrop, shown.scroll * age);
    canvas.draw(shown.figures, at_design(0, 0), {.frame = age * pose_speed, .scale = sf});
  }

  /// The backdrop and its mirror image take turns in an endless strip.
  void sc_story_draw_background(Canvas& canvas, Picture backdrop, double travelled) const {
    constexpr double width = 1920;
    const auto draw_copy = [&](double left, bool mirrored) {
      canvas.draw(backdrop, at_design(mirrored ? left + width : left, 0),
                  {.scale = {mirrored ? -sf : sf, sf}, .blend = Blend::copy});
    };
    const double passed = std::fmod(std::floor(travelled), width);
    const bool mirrored = std::fmod(travelled, 2 * width) >= width;
    // The copies overlap a little, so that no seam shows at any render size.
    if (passed > 0) draw_copy(width - passed - 2, !mirrored);
    draw_copy(-passed, mirrored);
  }

  o_story_text& caption_;
  std::size_t number_ = 0;
  double age_ = 0;
  Countdown skip_cooldown_;
  const bool put_back_;
  bool leaving_ = false;
  double next_alpha_ = 0;
  Surface next_page_;
};

/// Skip in the top right corner, or Next in the bottom right one.
class o_story_button : public Object {
 public:
  enum Type { skip, next };

  o_story_button(Game& owner, Type type) : Object(owner, {}, s_hud_button_frame), type_(type) {
    constexpr double radius = 101 * sf;
    constexpr double margin = 60 * factor;
    constexpr double size = 0.8;
    const double from_edge = radius * size + margin;
    pos = {game.room_size.x - radius - margin, type == skip ? from_edge : game.room_size.y - from_edge};
    scale = size * sf;
  }

  void update() override {
    if (!press_.released_inside()) return;
    sc_flurry(game, type_ == skip ? "Clicked 'Skip' on Intro" : "Clicked 'Next' on Intro");
    type_ == skip ? end_story(game) : game.first<o_story_page>()->turn();
  }

  void draw(Canvas& /*canvas*/) override {}

  void draw_gui(Canvas& canvas) override {
    draw_self(canvas);
    if (type_ == skip) {
      sc_draw_text_with_shadow_color(canvas, "Skip", pos, {.font = f_main, .scale = scale * 1.8});
    } else {
      canvas.draw(s_hud_button_back, pos + Point{0, 4 * scale.y}, {.scale = {-scale.x, scale.y}});
    }
  }

 private:
  const Type type_;
  Press press_{
      *this, {.gate = TapGate::curtain | TapGate::dialog | TapGate::shop, .shrinks = true, .slide_off_cancels = true}};
};

// Entered from itself, the story is one she has been put back in: the room she left it for could not come. She is
// back on the page she left.
void sc_initialise_story(Game& game) {
  const bool put_back = game.record._previous_room == Room::intro;
  game.create<o_story_button>(o_story_button::skip);
  game.create<o_story_button>(o_story_button::next);
  game.create<o_story_page>(put_back ? game.record.story_page : 0, put_back);
}

void remember_page(Game& game) {
  if (const auto* page = game.first<o_story_page>()) game.record.story_page = page->number();
}

}  // namespace

Place intro_story() {
  Place place{.folders = {folder_tutorial_story}, .set_up = sc_initialise_story, .leave = remember_page};
  for (const StoryPage& page : story_pages) {
    place.folders.push_back(page.folder);
    place.voices.push_back(page.voice);
  }
  return place;
}

}  // namespace pemma
