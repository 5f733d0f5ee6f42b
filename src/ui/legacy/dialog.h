#pragma once

#include <optional>
#include <string>

#include "core/catalog.h"
#include "ui/hud/controls.h"
#include "ui/legacy/older_button.h"

// The older dialog. It has no panel object: it is one or two buttons, of which the leading one draws the rest.

namespace pemma {

enum DialogMode {
  dmode_simple,
  dmode_challenge,
  dmode_exit_game,
  dmode_rate,
  dmode_unlock,
  dmode_refill,
  dmode_credits,
  dmode_parents,
  dmode_house_unlocked,
};

struct UnlockOffer {
  Item item{};
  int star_cost = 0;
  bool consumable = false;     ///< one more is bought; otherwise the item is unlocked
  std::optional<int> level{};  ///< at which it would unlock by itself
};

struct OlderDialog {
  DialogMode mode = dmode_simple;
  std::string text{};  ///< the message, or the title of the challenges
  UnlockOffer offer{};
};

void sc_create_dialog(Game& game, std::string text);
void sc_create_challenge_dialog(Game& game, std::string title);
void sc_create_exit_dialog(Game& game);
void sc_create_rate_dialog(Game& game);
void sc_create_unlock_dialog(Game& game, const UnlockOffer& offer);
/// Does not pause: it follows an offer, whose pause still holds.
void sc_create_dialog_refill_currency(Game& game);
void sc_create_dialog_credits(Game& game);
void sc_create_dialog_parents(Game& game);
void sc_create_dialog_unlocked_house(Game& game, std::string text);

/// The dialog's "OK" or its action, or the "Cancel" to the left of that.
class o_dialog_button : public OlderButton, public Blocker, public ExitQuestion {
 public:
  enum Duty { leads, cancels };

  o_dialog_button(Game& owner, Point at, OlderDialog dialog, Duty duty);

  void update() override;
  void draw_gui(Canvas& canvas) override;

 private:
  void tapped() override;
  void answer_offer();
  void resume_game();
  std::string_view label() const;

  OlderDialog dialog_;
  Duty duty_;
  bool must_visit_shop_;  ///< the offer costs more than the player has
};

/// A way to more coins, under the notice that they have run out.
class o_gui_refill_currency_button : public OlderButton {
 public:
  enum Option { video, park };

  o_gui_refill_currency_button(Game& owner, Point at, Option option);
  void update() override;

 private:
  void tapped() override;
  void dim_without_video();

  Option option_;
};

/// The close button of the older toy list. While it is there, the dialog shows that list in place of its panel.
class o_bedroom_toy_gui : public OlderButton {
 public:
  o_bedroom_toy_gui(Game& owner, Point at);

 private:
  void tapped() override;
};

}  // namespace pemma
