/*
 * Builds the title room from round buttons, three cards and the laptop. Cards and buttons each
 * watch a press of their own in update() and act when it is released inside; they leave draw()
 * empty and paint themselves in draw_gui(). What a round button does is a plain function of the
 * game, and small templates turn a dialog or a link into such a function. Actions that need the
 * network look for it at the moment of the tap and open the offline dialog without it.
 */
#include "tutorial/home_screen.h"

#include <fmt/format.h>

#include "assets/fonts.h"
#include "assets/tutorial/home.h"
#include "assets/ui/hud.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/text.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "render/scenery.h"
#include "services/analytics.h"
#include "services/leaderboards.h"
#include "services/links.h"
#include "services/services.h"
#include "ui/dialogs/dialogs.h"
#include "ui/legacy/touch_laptop.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

constexpr TapGate home_gate = TapGate::curtain | TapGate::dialog | TapGate::shop;

/// Opens a view of the platform's game service, or says why not.
void visit_game_service(Game& game, std::string_view reported_as, std::string_view name, void (*show)(Game&)) {
  if (!game.services.web().online()) {
    sc_flurry(game, fmt::format("Clicked {} from 'Home', but without internet", reported_as));
    sc_create_gui_dialog_external(game, dlg_offline);
  } else if (leaderboards_reachable(game)) {
    sc_flurry(game, fmt::format("Clicked {} from 'Home', with internet", reported_as));
    show(game);
  } else if (!signed_in_to_game_service(game)) {
    sign_in_to_game_service(game);
  } else {
    tell_player(game, fmt::format("Could not connect to the#{} service at the#moment. Try again later!", name));
  }
}

// The order matters: a card's value is also its frame in the picture and its index in the table of
// labels.
enum Card { home_button_shop, home_button_play, home_button_leaderboards };

/// One of the three big cards. The two at the sides belong to the finished game, and are not there before.
class o_button_start_play : public Object {
 public:
  // The pulse runs from the card's own size to slightly above it: a size of 1.05 swells to 1.08.
  o_button_start_play(Game& owner, Card card, Point at, double size)
      : Object(owner, at, s_logo_card), card_(card), pulse_{.low = size, .high = size * 1.08 / 1.05, .rate = 0.002} {
    frame = card;
    scale = size;
    visible = card == home_button_play || game.tutorial_finished();
  }

  void update() override {
    if (card_ == home_button_play) attract();
    // A card that is not visible still runs its press, but with `visible` false.
    const Press::Event event = press_.update(visible);
    if (event == Press::Event::began) {
      // Starts the pulse again from its low end, so that after the release the card swells from
      // its resting size and not from somewhere in mid-pulse.
      pulse_.value = pulse_.low;
      pulse_.rising = true;
    }
    if (event == Press::Event::released_inside) act();
  }

  void draw(Canvas& /*canvas*/) override {}

  void draw_gui(Canvas& canvas) override {
    if (card_ == home_button_play) {
      canvas.draw(s_logo_card_play, pos, {.scale = scale * sf});
    } else {
      draw_self(canvas);
    }
    // Comes before the title and the label, which therefore lie on top of the highlight.
    if (press_.down()) draw_highlight(canvas, 0.3);
    if (card_ == home_button_play) draw_title(canvas);
    draw_label(canvas);
  }

 private:
  /// A point of the card, in design units from its origin.
  Point on_card(double x, double y) const { return pos + Point{x, y} * scale * sf; }

  void attract() {
    sparkle_ += 0.35 * game.step();
    // While a finger is down the pulse leaves the scale alone, or it would overwrite the shrinking
    // of the press.
    if (!press_.down()) {
      pulse_.update(game);
      scale = pulse_.value;
    }
    // The order of the two tests matters. While the curtain still covers anything, the exchange is
    // not reached, so the greeting is not used up unheard; after that it plays once for this card.
    if (game.curtain.cover > 0 || std::exchange(greeted_, true)) return;
    sc_play_sound(game, record._has_played
                            ? game.random.pick({sd_home_welcome_back1, sd_home_welcome_back2, sd_home_welcome_back3})
                            : sd_home_welcome);
  }

  void act() {
    switch (card_) {
      case home_button_shop:
        sc_flurry(game, "Clicked 'Home' Shop");
        return sc_create_gui_dialog_shop(game);
      case home_button_play:
        sc_play_sound(game, sd_go_to);
        sc_flurry(game, "Clicked 'Play' from 'Home'");
        return sc_goto_room(game, Room::intro);
      case home_button_leaderboards:
        return visit_game_service(game, "Scoreboards", "Leaderboards", show_leaderboards);
    }
  }

  void draw_title(Canvas& canvas) const {
    canvas.draw(s_pemma_title, on_card(0, -331), {.scale = scale * sf});
    canvas.draw(s_pemma_title_spark, on_card(117, -346), {.frame = sparkle_, .scale = scale * sf});
    canvas.text("®", on_card(231, -381), {.font = f_iap, .scale = 0.5 * sf, .colour = colour::black});
  }

  void draw_label(Canvas& canvas) const {
    struct Label {
      std::string_view text;
      double size;
      double lowered = 0;
    };
    // Indexed by Card. Only the last is lowered, to make room for the icon above it: its text sits
    // at 446 + 29 = 475, the icon at 446 - 26 = 420.
    constexpr Label labels[]{{"Shop", 0.9}, {"PLAY!", 1}, {"Leaderboards", 0.7, 29}};
    constexpr double plate = 446;

    const Label& label = labels[card_];
    canvas.draw(s_logo_card_panel, on_card(0, plate), {.scale = scale * 0.9});
    if (card_ == home_button_leaderboards)
      canvas.draw(s_icon_leaderboards, on_card(0, plate - 26), {.scale = scale * (0.75 * sf)});
    sc_draw_text_with_shadow_color(canvas, label.text, on_card(0, plate + label.lowered),
                                   {.font = f_panel_title, .scale = scale * (label.size * sf)}, deep_plum,
                                   4 * sf * scale.y);
  }

  const Card card_;
  Press press_{*this, {.gate = home_gate, .reach = 2 * factor, .shrinks = true}};
  Pulse pulse_;
  double sparkle_ = 0;
  bool greeted_ = false;
};

/// A round button along the top edge.
class o_logo_buttons : public Object {
 public:
  using Action = void (*)(Game&);

  o_logo_buttons(Game& owner, double x, Picture icon, Action action, double icon_size = 1)
      : Object(owner, {x, 98 * factor}, s_hud_button), icon_(icon), icon_size_(icon_size), action_(action) {
    scale = sf;
  }

  void update() override {
    if (press_.released_inside()) action_(game);
  }

  void draw(Canvas& /*canvas*/) override {}

  void draw_gui(Canvas& canvas) override {
    draw_self(canvas);
    canvas.draw(icon_, pos, {.scale = scale * icon_size_});
  }

 private:
  Picture icon_;
  double icon_size_;
  Action action_;
  Press press_{*this, {.gate = home_gate, .shrinks = true}};
};

// Action is a bare function pointer and can carry no data, so the dialog's type has to be a
// template argument.
template <DialogType Type>
void open_dialog(Game& game) {
  sc_create_gui_dialog_external(game, Type);
}

template <Link Page>
void open_page(Game& game) {
  game.services.web().online() ? open_link(game, Page) : open_dialog<dlg_offline>(game);
}

void open_achievements(Game& game) { visit_game_service(game, "Achievements", "Achievements", show_achievements); }

void create_round_buttons(Game& game) {
  constexpr double margin = 105 * sf;
  // Place 0 is one margin from the right edge, and each further place 1.6 margins more: 105, 273,
  // 441 and 609 design units, times sf.
  const auto from_right = [&](int place) { return game.room_size.x - margin * (1 + 1.6 * place); };

  game.create<o_logo_buttons>(margin, s_icon_achievement, open_achievements, 0.85);
  // With this flag the credits button takes the rightmost place, and those for parents and for the
  // two links are left out.
  if (game.record._demo2in1) {
    game.create<o_logo_buttons>(from_right(0), s_hud_settings, open_dialog<dlg_credits>);
    return;
  }
  game.create<o_logo_buttons>(from_right(0), s_hud_parents, open_dialog<dlg_parents_info>);
  game.create<o_logo_buttons>(from_right(1), s_hud_settings, open_dialog<dlg_credits>);
  game.create<o_logo_buttons>(from_right(2), s_hud_facebook, open_page<Link::social>);
  game.create<o_logo_buttons>(from_right(3), s_hud_star, open_page<Link::store>);
}

void create_cards(Game& game) {
  const double size = game.narrow() ? 0.75 : 1;
  // On a narrow screen the side cards move in by 158.1, from 354 to 512.1 and from 1566 to 1407.9,
  // which keeps them symmetric about the play card at 960.
  const double inwards = game.narrow() ? 372 * 0.85 / 2 : 0;
  game.create<o_button_start_play>(home_button_play, game.at_design(960, 476), 1.05 * size);
  game.create<o_button_start_play>(home_button_shop, game.at_design(354 + inwards, 583), 0.85 * size);
  game.create<o_button_start_play>(home_button_leaderboards, game.at_design(1566 - inwards, 583), 0.85 * size);
}

void set_up(Game& game) {
  create_round_buttons(game);
  create_cards(game);
  set_up_touch_laptop(game);
  // The exchange comes before the test of the system, so the first visit is used up on every
  // platform. The room offers to sign in by itself that one time only; later it takes a tap on a
  // button.
  const bool first_visit = !std::exchange(game.record.loged, true);
  if (first_visit && game.system == System::ios && !signed_in_to_game_service(game)) sign_in_to_game_service(game);
}

}  // namespace

Place home_screen() { return {.folders = {folder_tutorial_home}, .set_up = set_up, .backdrop = whole_picture<b_play>}; }

}  // namespace pemma
