/*
 * Defines what the four quick-use items do when tapped, and picks the class for each. The shared
 * base asks available() whether a tap may reach use() or refuse(), so these classes hold just the
 * conditions and the effects. Each use() goes through its reasons to refuse before it spends
 * anything. The happiness potion, the lollipop and the balloons are spent through give_treat, the
 * energy potion through give_energy_potion. The two potions also carry the tutorial forward by
 * marking flags in the record, one of which both of their available() methods read.
 */
#include "assets/characters/mom.h"
#include "assets/economy/inventory.h"
#include "characters/hands.h"
#include "characters/mom/mom.h"
#include "characters/pemma/pemma.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/tutorials.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/challenges.h"
#include "ui/bag/balloons.h"
#include "ui/bag/energy_potion.h"
#include "ui/bag/quick_use.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/hud.h"
#include "ui/hud/inventory.h"

namespace pemma {
namespace {

/// Gives the child one of a treat, which may be the very thing she has asked for.
void give_treat(Game& game, Item item, Request request, Sound moms_line) {
  close_inventory(game);
  take_item(game, item);
  sc_set_refresh_stats(game, item);
  sc_set_request_reward(game, request);
  sc_set_mom_stats(game, moms_line);
}

/// The Happiness Potion: fills every need, and brings some experience.
class o_gui_pause_happiness : public o_gui_inventory {
 public:
  using o_gui_inventory::o_gui_inventory;

 private:
  // Open until its first use, then closed until the tutorial ends, so a second potion cannot be
  // spent in between.
  bool available() const override { return !record._tutorial_happiness_potion || game.tutorial_finished(); }

  void use() override {
    // Until _tutorial_pemma_touch is set, a tap is ignored without a sound or a dialog.
    if (!record._tutorial_pemma_touch || offer_unless_owned(game, item)) return;
    sc_play_sound(game, sd_unlock);
    sc_hide_gui_hand(game);
    give_treat(game, item, request_happiness_potion, sd_thank_she_liked);
    refill_all_needs(game);
    // The gain grows with her level: 0.03 at level 1, 0.3 at level 10.
    record._experience += 0.03 * record._pemma_level;
    cheer_level_heart(game);
    // Later uses end here. The flag must not be marked any earlier in this method, or the tutorial
    // steps below would be skipped on the first use as well.
    if (record._tutorial_happiness_potion) return;

    sc_create_tutorial(game, tut_bedroom4, 2);
    mark_done(game, record._tutorial_happiness_potion);
    if (auto* child = game.first<o_pemma>()) child->start(pemma_state_happy);
  }
};

/// The Energy Potion, whose first use is the tutorial's last step.
class o_gui_pause_energy : public o_gui_inventory {
 public:
  using o_gui_inventory::o_gui_inventory;

 private:
  // The first flag is the one that the happiness potion marks, so this item cannot open before
  // that one has been used.
  bool available() const override { return record._tutorial_happiness_potion && record._tutorial_request_energy; }

  void use() override {
    if (offer_unless_owned(game, item)) return;
    // Tested after ownership, so a player without a potion gets the offer even at full energy.
    if (record._energy_amount >= Record::_max_energy) return tell_player(game, std::string(energy_is_full_text));
    close_inventory(game);
    if (!game.tutorial_finished()) finish_tutorial();
    give_energy_potion(game);
  }

  void finish_tutorial() {
    sc_create_tutorial(game, tut_gave_energy_potion, 1);
    mark_done(game, record._tutorial_gave_energy);
    draw_first_challenges(game);
    puff_plus_padlocks(game);
    sc_hide_gui_hand(game);
  }
};

/// An item that waits for the end of the tutorial.
class Treat : public o_gui_inventory {
 public:
  using o_gui_inventory::o_gui_inventory;

 private:
  bool available() const override { return game.tutorial_finished(); }
  void refuse() override { refuse_during_tutorial(game); }
};

/// The Lollipop, which she takes only when she has a free hand.
class o_gui_pause_lollipop : public Treat {
 public:
  using Treat::Treat;

 private:
  void use() override {
    // Comes before all the checks, so it sounds on each use, even one that ends in giving the
    // lollipop.
    sc_play_sound(game, sd_refusal);
    auto* child = game.first<o_pemma>();
    // Ownership is tested first, so the offer opens even when there is no child to give to.
    if (offer_unless_owned(game, item) || !child) return;
    if (is_one_of(child->state, {pemma_state_eat, pemma_state_eat_big}))
      return tell_player(game, "Wait for Pemma to eat and#then you will be able to#give her this item!");
    if (refuse_without_energy(game)) return;

    if (const char* excuse = why_not_here(*child)) return tell_player(game, excuse);
    // A child who is not fully visible falls through to the explanations below, whatever her
    // state.
    if (child->fully_visible() && (at_ease(*child) || uneasy(*child))) return give_to(*child);
    if (is_one_of(child->state, {pemma_state_asleep, pemma_state_waking}))
      return sc_create_gui_dialog_external(game, dlg_must_rest);
    tell_player(game, why_not_now(*child));
  }

  // Goes by the order of the enumeration: pemma_state_tutorial_request and every state with a
  // lower value count. A new state placed before it would accept the lollipop too.
  static bool at_ease(const o_pemma& child) { return child.state <= pemma_state_tutorial_request; }
  static bool uneasy(const o_pemma& child) {
    return is_one_of(child.state, {pemma_state_bad_breath, pemma_state_hungry});
  }

  void give_to(o_pemma& child) {
    dirty_teeth(game, 3);
    give_treat(game, item, request_lollipop, sd_thank_she_liked);
    // A child who is hungry or has bad breath gets the treat and its effects but keeps her state;
    // just a child at ease starts to eat.
    if (at_ease(child)) child.start(pemma_state_eat);
  }

  // Null means that the place is no obstacle, and use() goes on to look at her state.
  const char* why_not_here(const o_pemma& child) const {
    if (game.room() == Room::pool) return "Take Pemma to another room#and then you will be able#to give her this item!";
    if (game.room() == Room::worldmap)
      return "Visit a location first and#then you will be able to#give this item to Pemma!";
    if (child.goto_sofa || child.goto_small_sofa)
      return "Wait for Pemma to stop#jumping and then you will#be able to give her this item!";
    return nullptr;
  }

  static const char* why_not_now(const o_pemma& child) {
    switch (child.state) {
      case pemma_state_walk:
        return "Wait for Pemma to stop#walking and then you will#be able to give her this item!";
      case pemma_state_on_toilet:
      case pemma_state_toilet_done:
        return "Wait for Pemma to use the#toilet and then you will#be able to give her this item!";
      case pemma_state_drink:
        return "Wait for Pemma to drink and#then you will be able to#give her this item!";
      case pemma_state_needs_toilet:
        return "You must first take Pemma#to the Toilet and then#you will be able to give#her this item!";
      default:
        return "Wait for Pemma to finish#what she is doing and#try again later!";
    }
  }
};

/// The Balloons, which release a shower to pop.
class o_gui_pause_balloon : public Treat {
 public:
  using Treat::Treat;

 private:
  // Replaces the base's choice of 1 or 0.5, so here the dimming tells of the room and not of the
  // tutorial.
  double opacity() const override { return sc_is_in_idle_room(game) ? 1 : 0.8; }

  void use() override {
    sc_play_sound(game, sd_refusal);
    // Outside an idle room nothing follows the refusal sound. The gate is tested last, so a player
    // without balloons gets the offer even while the gate is held.
    if (!sc_is_in_idle_room(game) || offer_unless_owned(game, item) || blocked(game, TapGate::balloons)) return;
    give_treat(game, item, request_balloon, sd_wow_its_beautiful);
    release_balloons(game);
  }
};

}  // namespace

// Whatever is not one of the three named items gets the happiness potion's picture.
// create_quick_use_item falls back in the same way, so a further item needs a line in both.
Picture quick_use_picture(Item item) {
  if (item == Item::balloons) return s_gui_pause_balloon;
  if (item == Item::lollipop) return s_gui_pause_lollipop;
  return item == Item::energy_potion ? s_gui_pause_energy : s_gui_happiness_potion;
}

o_gui_inventory& create_quick_use_item(Game& game, Item item, Point at) {
  const Picture shown = quick_use_picture(item);
  if (item == Item::balloons) return game.create<o_gui_pause_balloon>(at, item, shown);
  if (item == Item::lollipop) return game.create<o_gui_pause_lollipop>(at, item, shown);
  if (item == Item::energy_potion) return game.create<o_gui_pause_energy>(at, item, shown);
  return game.create<o_gui_pause_happiness>(at, item, shown);
}

}  // namespace pemma
