/*
 * Shows the player's scores or trophies as a panel of six cards, from the standings that came with
 * the request. The panel grows, waits for the exit button or the back key, then shrinks and
 * destroys itself. Its scale drives the whole picture: positions, lettering and the dimming of the
 * game all follow it.
 */
#include <array>
#include <utility>

#include "assets/fonts.h"
#include "assets/services/screens.h"
#include "assets/sounds.h"
#include "assets/ui/dialogs.h"
#include "core/controls/panel_motion.h"
#include "core/sound.h"
#include "core/text.h"
#include "services/leaderboards.h"
#include "services/screens/screen.h"

namespace pemma {
namespace {

struct Entry {
  MiniGame mini_game;
  std::string_view name;
};

/// By Trophy.
constexpr std::array<Entry, 6> entries{{{game_balloons, "Balloons"},
                                        {game_cards, "Cards"},
                                        {game_icecream, "Ice Cream"},
                                        {game_swing, "Swing"},
                                        {game_crane, "Crane"},
                                        {game_basketball, "Basketball"}}};

constexpr Point exit_spot{568, -337};
constexpr Colour name_colour{101, 82, 168};
constexpr Colour value_colour{253, 124, 0};
constexpr Colour faded{196, 180, 226};

/// The list of what the game service holds for each park game: its best score, or whether its trophy is won.
class o_standings : public ServiceScreen {
 public:
  o_standings(Game& owner, ScreenRequest request) : ServiceScreen(owner), request_(std::move(request)) {
    // Nothing shows until the panel's motion begins to grow it.
    scale = 0;
    sc_play_sound(game, sd_panel_open);
  }

  void update() override {
    if (!closing_) {
      motion_.open(game);
      // Until the panel has settled, exit_tapped() is not even called, so a press during the
      // opening is not remembered.
      closing_ = motion_.settled() && (exit_tapped() || input_.back_key);
      if (closing_) sc_play_sound(game, sd_gui_woosh);
    } else if (motion_.shrink(game)) {
      destroy();
    }
    scale = motion_.scale();
  }

  void draw_gui(Canvas& canvas) override {
    dim_the_game(canvas, scale.x);
    if (scale.x == 0) return;
    canvas.draw(s_gui_external_panel_large, pos, {.scale = scale});
    canvas.draw(s_gui_external_top_panel, at(panel_banner_spot), {.scale = scale});
    sc_draw_text_with_shadow_color(canvas, lists_scores() ? "LEADERBOARDS" : "ACHIEVEMENTS", at(panel_banner_spot),
                                   lettering(0.85, panel_banner_colour));
    for (int trophy = trophy_balloons; trophy <= trophy_basketball; ++trophy) draw_entry(canvas, trophy);
    canvas.draw(s_gui_external_exit, at(exit_spot), {.scale = scale * (exit_held_ ? 0.95 : 1)});
  }

 private:
  bool lists_scores() const { return request_.kind == ScreenRequest::leaderboards; }
  // Offsets grow with the panel, so its parts stay in place on it: at scale 0.5 the exit button
  // sits at (284, -168.5) times sf from the centre.
  Point at(Point offset) const { return pos + offset * (sf * scale.x); }
  TextStyle lettering(double size, Colour colour, Align align = Align::centre) const {
    return {.font = f_panel_title, .scale = size * sf * scale.x, .colour = colour, .align = align};
  }

  bool exit_tapped() {
    // A pointer up to 2 units outside the button's box still counts as on it.
    const bool inside = distance(input_.screen_pointer, game.library.box(s_gui_external_exit) + at(exit_spot)) <= 2;
    if (input_.pressed && inside) {
      exit_held_ = true;
      sc_play_sound(game, sd_click);
    }
    // A tap needs both press and release on the button. The order of the tests matters: a release
    // clears exit_held_ even when the pointer has slid off, and `inside` is asked last.
    return !input_.held && std::exchange(exit_held_, false) && inside;
  }

  /// What is written under a game's name; nothing while the service holds nothing for it.
  std::optional<std::string> result_of(MiniGame mini_game) const {
    const auto& [best_scores, achievements] = request_.standings;
    if (lists_scores()) {
      // The scores are keyed by the service's own identifier, not by MiniGame.
      const auto best = best_scores.find(leaderboard_id(game, mini_game));
      if (best != best_scores.end()) return "Best: " + std::to_string(best->second);
    } else if (achievements.contains(achievement_id(game, mini_game))) {
      return "Trophy won!";
    }
    return std::nullopt;
  }

  void draw_entry(Canvas& canvas, int trophy) const {
    const Entry& entry = entries.at(trophy);
    // Two cards to a row, even numbers on the left: trophy 3 is in row 1 on the right, at (270,
    // 62).
    const int row = trophy / 2;
    const Point card{trophy % 2 == 0 ? -270.0 : 270.0, -108.0 + 170 * row};
    const std::optional<std::string> result = result_of(entry.mini_game);

    // The trophy number is also the frame of the icon, so entries and the sprite's frames must
    // keep the same order.
    Look cup{.frame = trophy, .scale = scale * (0.64 * sf)};
    if (!result) {
      cup.tint = faded;
      cup.filter = Filter::silhouette;
    }
    canvas.draw(s_standings_card, at(card), {.scale = scale});
    canvas.draw(s_gui_trophy_icons, at(card + Point{-172, -2}), cup);
    canvas.text(entry.name, at(card + Point{-84, -30}), lettering(0.7, name_colour, Align::left));
    // The placeholder is set smaller than a real result, and in the colour of the name.
    canvas.text(result.value_or(lists_scores() ? "No score yet" : "Not won yet"), at(card + Point{-84, 28}),
                lettering(result ? 0.7 : 0.55, result ? value_colour : name_colour, Align::left));
  }

  // Holds the standings as they were when the screen was asked for; they do not change while it is
  // open.
  ScreenRequest request_;
  PanelMotion motion_;
  bool exit_held_ = false;
  bool closing_ = false;
};

}  // namespace

void show_standings(Game& game, ScreenRequest request) { game.create<o_standings>(std::move(request)); }

}  // namespace pemma
