/*
 * Opens the older dialogs and acts on their buttons. A dialog has no object of its own: its
 * buttons carry its description, and the leading one also draws the panel, so the dialog lasts as
 * long as they do. The usual way in is open(), which pauses the game first. A tap or the back key
 * removes the buttons and then resumes the game, unless the dialog lay over the older pause menu;
 * accepting an unlock offer adds a purchase.
 */
#include "ui/legacy/dialog.h"

#include <utility>

#include "assets/ui/dialogs.h"
#include "assets/ui/legacy.h"
#include "core/pause.h"
#include "core/save.h"
#include "economy/coins.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/ads.h"
#include "services/links.h"
#include "ui/legacy/dialog_body.h"
#include "ui/legacy/pause_menu.h"
#include "ui/legacy/tiled_panel.h"

namespace pemma {
namespace {

void create_buttons(Game& game, const OlderDialog& dialog) {
  const Box panel = standard_panel(game);
  const Point centre{panel.centre().x, panel.bottom + game.library.height(s_gui_button)};
  const bool asks = is_one_of(dialog.mode, {dmode_exit_game, dmode_rate, dmode_unlock});
  // A question gets two buttons, one button width to either side of the centre. Otherwise the
  // offset is 0 and a single button sits in the middle.
  const Point aside{asks ? game.library.width(s_gui_button) : 0, 0};
  if (asks) game.create<o_dialog_button>(centre - aside, dialog, o_dialog_button::cancels);
  game.create<o_dialog_button>(centre + aside, dialog, o_dialog_button::leads);
}

void open(Game& game, const OlderDialog& dialog) {
  sc_pause_game(game);
  create_buttons(game, dialog);
}

// Clears more than the dialog's own buttons: the refill option and the toy list's exit go too,
// which is why a tap on an unlock offer does not come through here.
void remove_dialogs(Game& game) {
  game.destroy_all<o_dialog_button>();
  game.destroy_all<o_gui_refill_currency_button>();
  game.destroy_all<o_bedroom_toy_gui>();
}

void sc_unlock_buy(Game& game, const UnlockOffer& offer) {
  if (offer.consumable) {
    give_item(game, offer.item);
    note_first_ownership(game, offer.item);
  } else {
    unlock_item(game, offer.item);
  }
}

}  // namespace

void sc_create_dialog(Game& game, std::string text) { open(game, {dmode_simple, std::move(text)}); }

void sc_create_challenge_dialog(Game& game, std::string title) { open(game, {dmode_challenge, std::move(title)}); }

void sc_create_exit_dialog(Game& game) {
  open(game,
       {dmode_exit_game, "Pressing 'Exit' will make you leave the game. Would you like#to exit from Pemma Zindle?"});
}

void sc_create_rate_dialog(Game& game) {
  open(game, {dmode_rate,
              "Enjoy playing 'Pemma Zindle'? Please consider to#rate the game, as it helps us to add more exciting "
              "features!"});
}

void sc_create_unlock_dialog(Game& game, const UnlockOffer& offer) {
  open(game, {.mode = dmode_unlock, .offer = offer});
}

// Does not pause the game itself: answer_offer calls it while the offer's pause still holds.
void sc_create_dialog_refill_currency(Game& game) {
  const Point middle = game.room_size / 2 + Point{0, 2 * tile_size(game).y};
  const OlderDialog notice{dmode_refill,
                           "You are out of Stars! You can use one of the options below#to gain more of them!"};
  game.create<o_dialog_button>(middle - Point{0, 40}, notice, o_dialog_button::leads);
  game.create<o_gui_refill_currency_button>(middle + Point{0, 143}, o_gui_refill_currency_button::video);
}

void sc_create_dialog_credits(Game& game) { open(game, {dmode_credits}); }

void sc_create_dialog_parents(Game& game) { open(game, {dmode_parents}); }

void sc_create_dialog_unlocked_house(Game& game, std::string text) {
  // In the shop the game is not paused here, so this cannot go through open(). Closing copes with
  // both, as resume_game first asks whether there is a pause.
  if (game.room() != Room::shop) sc_pause_game(game);
  create_buttons(game, {dmode_house_unlocked, std::move(text)});
  mark_done(game, game.record._unlocked_house);
}

// must_visit_shop_ reads dialog_ because the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so dialog_ has to be declared first. With 40
// stars and a cost of 50 the flag is set; 50 stars are enough.
o_dialog_button::o_dialog_button(Game& owner, Point at, OlderDialog dialog, Duty duty)
    : OlderButton(owner, at, s_gui_button, in_a_dialog),
      Blocker(TapGate::old_dialog),
      ExitQuestion{dialog.mode == dmode_exit_game},
      dialog_(std::move(dialog)),
      duty_(duty),
      must_visit_shop_(dialog_.mode == dmode_unlock && dialog_.offer.star_cost > record._stars) {
  updates_while_paused = true;
  frame = duty;
  depth = duty == leads ? layer::older_dialog : layer::older_dialog - 1;  // "Cancel" lies over the leader's veil
  if (duty == leads) sc_play_sound(game, sd_panel_open);
}

void o_dialog_button::update() {
  OlderButton::update();
  // The base update can end this button, hence the alive() check. The back key counts as no
  // answer: nothing is bought, rated or quit, and unlike a tap on an offer it removes the toy
  // list's exit as well.
  if (!alive() || !game.input.back_key || !game.curtain_idle()) return;
  sc_play_sound(game, sd_click);
  remove_dialogs(game);
  resume_game();
}

// An offer closes only itself: the toy list it was made from stays open.
void o_dialog_button::tapped() {
  if (dialog_.mode == dmode_unlock) {
    for (auto& button : game.each<o_dialog_button>())
      if (button.dialog_.mode == dmode_unlock) button.destroy();
    return duty_ == cancels ? resume_game() : answer_offer();
  }
  // This button is destroyed too, yet duty_ and dialog_ are read below, so the object has to
  // outlive the call.
  remove_dialogs(game);
  if (duty_ == cancels) return resume_game();
  resume_game();
  if (dialog_.mode == dmode_rate) {
    mark_done(game, record._rated);
    if (game.system != System::ios) open_link(game, Link::store);
  } else if (dialog_.mode == dmode_exit_game) {
    sc_force_save(game);
    game.quit();
  }
}

void o_dialog_button::answer_offer() {
  if (must_visit_shop_) return sc_create_dialog_refill_currency(game);
  resume_game();
  // Priced when the dialog opened: the coins may not suffice any more.
  if (!spend(game, dialog_.offer.star_cost)) return;
  // Reached only with the price paid. Saving comes last, so that payment and item are stored
  // together.
  sc_unlock_buy(game, dialog_.offer);
  sc_play_sound(game, sd_heart_collect);
  sc_force_save(game);
}

// What was opened from the older pause menu leaves the game paused behind it.
void o_dialog_button::resume_game() {
  // Outside the logo room a challenge dialog counts as opened from the menu.
  const bool over_the_menu =
      (dialog_.mode == dmode_challenge && game.room() != Room::logo) || game.exists<o_gui_pause_trophy>();
  if (sc_is_paused(game) && !over_the_menu) sc_unpause(game);
}

std::string_view o_dialog_button::label() const {
  if (duty_ == cancels) return "Cancel";
  if (dialog_.mode == dmode_unlock) return dialog_.offer.consumable ? "Buy" : "Unlock";
  if (dialog_.mode == dmode_rate) return "Rate!";
  return exit_game ? "Exit" : "OK";
}

void o_dialog_button::draw_gui(Canvas& canvas) {
  if (duty_ == leads) sc_gui_dialog(game, canvas, dialog_, pos);
  draw_self(canvas);
  draw_older_text(canvas, label(), pos - Point{0, 4 * sf}, older_lettering(scale.y));
}

o_gui_refill_currency_button::o_gui_refill_currency_button(Game& owner, Point at, Option option)
    : OlderButton(owner, at, s_gui_refill_option, in_a_dialog), option_(option) {
  updates_while_paused = true;
  frame = option;
  depth = layer::older_dialog - 1;
  dim_without_video();
}

void o_gui_refill_currency_button::update() {
  // Runs before the base update, so that a tap handled in there meets this call's alpha.
  dim_without_video();
  OlderButton::update();
}

void o_gui_refill_currency_button::dim_without_video() {
  // tapped() reads this alpha and does not ask about the video again.
  if (option_ == video && !rewarded_video_ready(game)) alpha = 0.5;
}

void o_gui_refill_currency_button::tapped() {
  if (option_ == park) {
    sc_unpause(game);
    sc_goto_room(game, Room::park);
  } else if (alpha < 1) {
    // Removal comes first, as it would otherwise take the new notice's button too.
    remove_dialogs(game);
    sc_create_dialog(game,
                     "There aren't any video advertisements available right now.#Please try again later and claim "
                     "your FREE Stars!");
  }
}

o_bedroom_toy_gui::o_bedroom_toy_gui(Game& owner, Point at) : OlderButton(owner, at, s_gui_external_exit, in_a_dialog) {
  updates_while_paused = true;
  depth = layer::older_dialog - 1;
}

// With the dialog gone, nothing else would end its pause.
void o_bedroom_toy_gui::tapped() {
  // Asked before the removal, which leaves no button to find.
  if (game.exists<o_dialog_button>()) sc_unpause(game);
  remove_dialogs(game);
}

}  // namespace pemma
