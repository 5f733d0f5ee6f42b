/*
 * Gives the pause dialog its switches for sound, music and graphics quality. The page paints just
 * the title and the row labels; the switches are separate controls, created when the dialog is set
 * up. They keep no copy of a setting: drawing reads the record afresh, so a tap on one quality
 * switch also changes how the others look.
 */
#include <array>

#include "assets/ui/dialogs.h"
#include "core/quality.h"
#include "flow/sound.h"
#include "services/analytics.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

// The values index setting_spots. Those for quality must stay together and in the order of
// Quality, because level subtracts the first of them.
enum SettingButton {
  btn_small_sound,
  btn_small_music,
  btn_small_quality_high,
  btn_small_quality_medium,
  btn_small_quality_low,
};

// Labels and switches share these heights, so a row moves as a whole.
constexpr double sound_row = -128;
constexpr double quality_row = 60;
constexpr std::array<Point, 5> setting_spots{
    {{12, sound_row}, {183, sound_row}, {-73, quality_row}, {98, quality_row}, {269, quality_row}}};

/// In the order of Quality.
constexpr std::array quality_events{"Changed graphics quality to High", "Changed graphics quality to Medium",
                                    "Changed graphics quality to Low"};

/// A switch of the pause dialog: for the sound, the music or one level of quality.
class o_gui_button_small : public DialogControl {
 public:
  o_gui_button_small(Game& owner, o_gui_panel_external& parent, SettingButton type)
      : DialogControl(owner, parent, setting_spots.at(type), s_gui_button_small), dialog_button_type_(type) {
    ends_with_any_dialog = true;
  }

  void draw_face(Canvas& canvas) const override {
    if (dialog_button_type_ == btn_small_sound) {
      // Sound and music look pushed in while they are off, a quality switch while it is the chosen
      // one.
      draw_switch(canvas, !record._sound, s_gui_sound_icon, !record._sound);
    } else if (dialog_button_type_ == btn_small_music) {
      draw_switch(canvas, !record._music, s_gui_music_icon, !record._music);
    } else {
      draw_switch(canvas, record._quality == level(), s_gui_quality_icon, level());
    }
  }

 private:
  // Meant for the quality switches alone: medium gives 3 - 2 = 1, but sound would give -2.
  Quality level() const { return static_cast<Quality>(dialog_button_type_ - btn_small_quality_high); }

  void draw_switch(Canvas& canvas, bool pushed_in, Picture icon, FrameIndex icon_frame) const {
    canvas.draw(picture, pos, {.frame = pushed_in, .scale = scale});
    canvas.draw(icon, pos, {.frame = icon_frame, .scale = scale * sf});
  }

  void tapped() override {
    if (dialog_button_type_ == btn_small_sound) {
      toggle_sound();
    } else if (dialog_button_type_ == btn_small_music) {
      toggle_music();
    } else if (record._quality != level()) {
      // A tap on the level already chosen does not get here, so it sends no event.
      sc_set_quality(game, level());
      sc_flurry(game, quality_events.at(level()));
    }
  }

  void toggle_sound() {
    record._sound = !record._sound;
    // The flag has been flipped by now, so the event names the new state.
    sc_flurry(game, record._sound ? "Enabled Sound" : "Disabled Sound");
    sc_play_sound(game, sd_click);
  }

  void toggle_music() {
    record._music = !record._music;
    sc_flurry(game, record._music ? "Enabled Music" : "Disabled Music");
    sc_set_sound_volume(game, record._music ? music_level : 0);
    // Otherwise the music would be heard for one frame before the dialog hushes it again.
    sc_sound_behavior(game);
  }

  SettingButton dialog_button_type_;
};

}  // namespace

// dlg_pause
void sc_draw_gui_dialog_type3(const PanelPainter& paint) {
  paint.title("GAME PAUSED");
  paint.caption("Sound#Settings:", 0.7, {-255, sound_row});
  paint.caption("Quality#Settings:", 0.7, {-255, quality_row});
}

void sc_create_gui_dialog_small_button(o_gui_panel_external& panel) {
  // Runs through the enum from first to last. A switch added in between needs a spot too, or at
  // throws.
  for (int type = btn_small_sound; type <= btn_small_quality_low; ++type)
    panel.game.create<o_gui_button_small>(panel, static_cast<SettingButton>(type));
}

}  // namespace pemma
