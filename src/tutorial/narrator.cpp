/*
 * Plays a tutorial as a queue of steps, whose front one sets the speaker, the caption and the
 * voice. A tap, or the end of the voice where there is no caption, moves the queue on. When it
 * runs out the figures slide away, and a separate, silent mom is left in place until the next
 * narrator's mom has fully arrived. Both objects are invisible to the ordinary drawing and are
 * painted by sc_draw_gui_general_3(); the questions at the end are answered from whichever of them
 * exists.
 */
#include "tutorial/narrator.h"

#include <algorithm>
#include <optional>

#include "assets/characters/pemma.h"
#include "assets/sounds.h"
#include "assets/tutorial/narrator.h"
#include "characters/surroundings.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "flow/sound.h"
#include "services/analytics.h"
#include "tutorial/figures.h"
#include "tutorial/speech_box.h"
#include "tutorial/steps.h"

namespace pemma {
namespace {

// How long before the end of a voice line, in seconds.
constexpr double mouths_close = 0.8;
constexpr double go_on_hand_shows = 1;

/// Where mom stands: her neck's x in the wide layout, and her size. By the right edge, unless what the child is
/// shown there would lie under her; in the narrow layout she is smaller, to stand in its corner.
struct MomStand {
  double x;
  double size;
};

// The place is looked up at every use, but the size goes into the figure only once, when the
// narrator is created.
MomStand mom_stand(const Game& game) {
  constexpr MomStand in_the_corner{1613, 0.5};
  switch (game.room()) {
    case Room::wardrobe:  // beside the camera
      return game.narrow() ? in_the_corner : MomStand{1760, 1};
    case Room::shop:     // beside the tabs
    case Room::bathtub:  // below and beside the shower's button
      return game.narrow() ? in_the_corner : MomStand{1790, 0.85};
    default:
      return {1520, 1};
  }
}

/// Mom, left standing after a tutorial until the next one's mom has come up in her place.
class o_tutorial_pemma_static : public Object, public Blocker {
 public:
  // Keeps its own copy of the figure, so she carries on from the pose in which the narrator left
  // her.
  o_tutorial_pemma_static(Game& owner, Point at, const MomFigure& figure)
      : Object(owner, at), Blocker(TapGate::still_narrator), figure_(figure) {
    visible = false;
  }

  void update() override { figure_.listen(game); }

  void draw_figure(Canvas& canvas) const {
    if (!room_is_dark(game)) figure_.draw(canvas, pos, false);
  }
  Box figure_box() const { return figure_.box(game, pos); }

 private:
  MomFigure figure_;
};

/// The narrator: mom and the child come up from the bottom edge and speak one tutorial, a line at a time.
class o_tutorial_pemma : public Object, public Blocker {
 public:
  // The steps are only viewed, not owned, so they must outlive the narrator. There must be at
  // least one, since step() reads the front without a check.
  o_tutorial_pemma(Game& owner, std::span<const TutorialStep> steps)
      : Object(owner),
        Blocker(TapGate::narrator),
        steps_(steps),
        mom_slide_(below_edge(s_tutorial_head), game.room_size.y - 152 * mom_stand(game).size * sf, 15),
        child_slide_(below_edge(s_pemma_stand_idle), game.room_size.y + 52 * sf, 8) {
    visible = false;
    // With a mom still standing, the new one slides up unseen; move_figures() swaps the two when
    // she arrives.
    alpha = game.exists<o_tutorial_pemma_static>() ? 0 : 1;
  }

  void created() override {
    sc_play_sound(game, sd_gui_woosh);
    sc_set_next_tutorial();
  }

  void update() override {
    if (!game.curtain_idle()) return;
    move_figures();
    if (ended_ && mom_slide_.hidden() && child_slide_.hidden()) return destroy();
    if (!box_is_up_) return;

    // Has to come before the test for going on: until the voice has started, a step without a
    // caption would look like one whose line is over.
    if (!ended_) speak();
    gesture();
    // After end() the speaker is no longer in place, so this also keeps a further tap from ending
    // the tutorial twice.
    if (!speaker_in_place()) return;
    approach(bubble_scale_, 1, 0.01);
    if (Usc_clicked(game) || (!sc_must_show_tutorial_box() && !game.audio.is_playing(voice_))) go_on();
  }

  // Whoever removes the narrator, its voice falls silent with it.
  void destroyed() override { game.audio.stop(voice_); }

  void draw_narration(Canvas& canvas) const {
    if (!mom_slide_.hidden() && alpha > 0) mom_.draw(canvas, mom_neck(), !speaks(Speaker::mom));
    // In the other rooms she is there in person.
    if (!child_slide_.hidden() && is_one_of(game.room(), {Room::worldmap, Room::shop}))
      child_.draw(canvas, {at_design(365, 0).x, child_slide_.y()}, !speaks(Speaker::child));
    if (!box_shown()) return;
    box_.draw(game, canvas, bubble_scale_);
    // A voice that is not playing has 0 seconds left, so in a silent game the hand appears as soon
    // as the text is complete.
    if (box_.completed() && voice_left() <= go_on_hand_shows && step().tutorial != tut_wardrobe)
      box_.draw_go_on_hand(game, canvas);
  }

  bool has_spoken() const { return box_is_up_; }
  std::optional<Box> mom_box() const {
    return mom_slide_.hidden() || alpha == 0 ? std::nullopt : std::optional{mom_.box(game, mom_neck())};
  }

  std::optional<Box> box_shown() const {
    if (!sc_must_show_tutorial_box() || !speaker_in_place()) return std::nullopt;
    return box_.area(game);
  }

 private:
  const TutorialStep& step() const { return steps_.front(); }
  bool sc_must_show_tutorial_box() const { return !step().caption.empty(); }
  bool speaks(Speaker who) const { return step().speaker == who; }
  bool speaker_in_place() const { return (speaks(Speaker::mom) ? mom_slide_ : child_slide_).in_place(); }
  double below_edge(Picture figure) const { return game.room_size.y + game.library.height(figure); }
  Point mom_neck() const { return {at_design(mom_stand(game).x, 0).x, mom_slide_.y()}; }

  double voice_left() const {
    return game.audio.is_playing(voice_) ? game.library.seconds(step().voice) - game.audio.position(voice_) : 0;
  }

  // Runs for the first step and for each later one. A speaker who is already up stays there, and
  // so does the other, so both may stand side by side. The step's own hook comes last, when the
  // box is already the new one.
  void sc_set_next_tutorial() {
    box_ = SpeechBox(step().caption, step().box);
    voice_started_ = false;
    (speaks(Speaker::mom) ? mom_slide_ : child_slide_).come();
    if (step().on_start) step().on_start(game);
  }

  void move_figures() {
    if (child_slide_.update(game)) box_is_up_ = true;
    if (!mom_slide_.update(game)) return;
    box_is_up_ = true;
    // Removing the old mom and showing the new one in the same frame means that she is neither
    // doubled nor gone for a moment.
    game.destroy_all<o_tutorial_pemma_static>();
    alpha = 1;
  }

  void speak() {
    // Started once for each step. From the second step on it does not wait for a speaker who is
    // still coming up.
    if (!std::exchange(voice_started_, true)) voice_ = sc_play_sound(game, step().voice);
    box_.update(game);
  }

  void gesture() {
    // With sound the mouth follows the voice: in a line of 3 seconds it moves for the first 2.2.
    // Without sound it follows the text until the box is complete.
    const bool talking = record._sound ? voice_left() > mouths_close : !box_.completed();
    const auto talks = [&](Speaker who) { return talking && speaks(who); };
    talks(Speaker::mom) ? mom_.talk(game) : mom_.listen(game);
    talks(Speaker::child) ? child_.talk(game) : child_.listen(game);
  }

  void go_on() {
    // The first tap only fills in the rest of the text; it takes another to move on.
    if (!box_.completed()) {
      box_.complete();
      sc_play_sound(game, sd_gui_woosh);
      return;
    }
    game.audio.stop(voice_);
    // The last step stays in the queue, because end() and the drawing of the way out still read
    // it.
    if (steps_.size() == 1) return end();
    steps_ = steps_.subspan(1);
    sc_set_next_tutorial();
  }

  void sc_set_static_tutorial_mom_pemma() {
    // If mom did not come up in this tutorial, the one left by an earlier tutorial is still here
    // and simply stays.
    if (!game.exists<o_tutorial_pemma_static>()) game.create<o_tutorial_pemma_static>(mom_neck(), mom_);
  }

  void end() {
    const Tutorial tutorial = step().tutorial;
    const bool last_of_all = tutorial == tut_gave_energy_potion;
    ended_ = true;
    mom_slide_.leave();
    child_slide_.leave();
    // leave() has changed only the state of the slide, not its height, so the copy stands exactly
    // where she stood. After the very last tutorial nobody is left standing.
    if (!last_of_all) sc_set_static_tutorial_mom_pemma();
    alpha = 0;
    sc_play_sound(game, sd_gui_woosh);
    if (speaks(Speaker::mom) || last_of_all) sc_flurry(game, "Completed the tutorial id: " + std::to_string(tutorial));
    // Comes last, so a narrator brought on from here finds the standing mom and starts out unseen.
    if (step().follow_up) step().follow_up(game);
  }

  std::span<const TutorialStep> steps_;  ///< the present one and those still to come
  Slide mom_slide_;
  Slide child_slide_;
  MomFigure mom_{mom_stand(game).size};
  ChildFigure child_;
  SpeechBox box_;
  Voice voice_ = Voice::none;
  bool voice_started_ = false;
  bool box_is_up_ = false;  ///< the first speaker has arrived
  bool ended_ = false;
  // Shrinks to 1 in steps of 0.01 once the speaker is in place. It is not set back between steps,
  // so only a tutorial's first box settles like this.
  double bubble_scale_ = 1.1;
};

}  // namespace

void bring_on_narrator(Game& game, Tutorial tutorial, int last_step) {
  const auto steps = steps_of(tutorial);
  // `last_step` is an index and is itself included: 2 gives three steps, and a number past the end
  // gives them all. It must not be negative, as -1 would give none.
  game.create<o_tutorial_pemma>(steps.first(std::min(steps.size(), static_cast<std::size_t>(last_step) + 1)));
}

void sc_draw_gui_general_3(Game& game, Canvas& canvas) {
  for (const auto& narrator : game.each<o_tutorial_pemma>()) narrator.draw_narration(canvas);
  if (const auto* mom = game.first<o_tutorial_pemma_static>()) mom->draw_figure(canvas);
}

bool narrator_shows(const Game& game) {
  const auto* narrator = game.first<o_tutorial_pemma>();
  // False also while the new mom is still sliding up behind the old one, and from end() onwards.
  return narrator && narrator->alpha > 0;
}

bool narrator_has_voice_line(const Game& game) {
  const auto* narrator = game.first<o_tutorial_pemma>();
  return narrator && narrator->has_spoken();
}

std::optional<Box> narrator_box(const Game& game) {
  const auto* narrator = game.first<o_tutorial_pemma>();
  return narrator ? narrator->box_shown() : std::nullopt;
}

std::optional<Box> mom_box(const Game& game) {
  const auto* narrator = game.first<o_tutorial_pemma>();
  // The narrator's mom counts only while she can be seen; otherwise the one left standing is
  // asked.
  if (const auto box = narrator ? narrator->mom_box() : std::nullopt) return box;
  const auto* left_standing = game.first<o_tutorial_pemma_static>();
  return left_standing ? std::optional{left_standing->figure_box()} : std::nullopt;
}

void remove_narrator(Game& game) { game.destroy_all<o_tutorial_pemma>(); }

}  // namespace pemma
