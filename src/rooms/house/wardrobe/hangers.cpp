/*
 * Hangs the clothes beside the doll and dresses her in them. Two tables give each piece its item,
 * picture and spot, and Hanger holds the behaviour that hairstyles and dresses share; a Kind tells
 * it which of the doll's two slots it fills. A tap goes through act(), which answers with a sound,
 * an offer or put_on(). The doll's slot is the one place that says what is worn, and each hanger
 * compares itself with it at every update.
 */
#include "rooms/house/wardrobe/hangers.h"

#include "assets/rooms/house/wardrobe.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/controls/press.h"
#include "core/needs.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/padlock.h"
#include "rooms/house/wardrobe/pemma_wardrobe.h"
#include "rooms/house/wardrobe/screenshot.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

struct Cloth {
  Item item;
  Picture hanger;  ///< frame 0 unlocked, 1 locked
  Point spot;      ///< in factor units
};

// The order of the rows decides just the order in which the hangers are made. The fashion comes
// from the item and not from the row.
constexpr std::array<Cloth, 8> hairstyles{{
    {Item::indian_hairstyle, s_indian_hairstyle, {1227, 447}},
    {Item::princess_hairstyle, s_princess_hairstyle, {1407, 447}},
    {Item::african_hairstyle, s_african_hairstyle, {1587, 447}},
    {Item::american_hairstyle, s_american_hairstyle, {1769, 447}},
    {Item::formal_hairstyle, s_formal_hairstyle, {1227, 640}},
    {Item::summer_hairstyle, s_summer_hairstyle, {1407, 640}},
    {Item::sporty_hairstyle, s_sporty_hairstyle, {1587, 640}},
    {Item::everyday_hairstyle, s_everyday_hairstyle, {1769, 640}},
}};

constexpr std::array<Cloth, 8> dresses{{
    {Item::indian_dress, s_indian_dress, {1258, 922}},
    {Item::american_dress, s_american_dress, {1404, 896}},
    {Item::everyday_dress, s_everyday_dress, {1560, 938}},
    {Item::princess_dress, s_princess_dress, {1716, 944}},
    {Item::summer_dress, s_summer_dress, {1258, 1284}},
    {Item::sporty_dress, s_sporty_dress, {1404, 1272}},
    {Item::formal_dress, s_glamorous_dress, {1560, 1285}},
    {Item::african_dress, s_african_dress, {1716, 1280}},
}};

/// The swirl of stars over a change of clothes.
class o_wardrobe_effect : public Object {
 public:
  o_wardrobe_effect(Game& owner, Point at) : Object(owner, at, s_wardrobe_effect) {}

  void update() override {
    // The swirl removes itself at the end of its frames, so put_on() keeps no handle to it.
    if (approach(frame, frames(), 0.25)) destroy();
  }
};

/// One piece of the wardrobe, which a tap puts on the doll or, until it is owned, offers.
class Hanger : public Object, public Padlocked, public StaysInView {
 public:
  void update() override {
    if (press_.released_inside()) act();
    // Set after the tap is handled, so a piece that was just put on dims in the same update. The
    // piece it replaces brightens at its own next update.
    alpha = worn() ? 0.7 : 1;
  }

  void draw(Canvas& canvas) override {
    canvas.draw(picture, pos, {.frame = !is_unlocked(game, item_), .alpha = alpha});
    // Dimmed along with the picture: on a worn piece the highlight is 0.4 * 0.7 = 0.28.
    if (press_.down()) draw_highlight(canvas, 0.4 * alpha);
    draw_padlock_of(*this, item_, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == item_, {pos + kind_.padlock_offset * sf, padlock_size});
  }

 protected:
  /// What sets the hairstyles apart from the dresses.
  struct Kind {
    // A pointer to a member, so that the same code reads and writes either the hairstyle or the
    // dress.
    Fashion o_pemma_wardrobe::*slot;
    double effect_height;  ///< above her feet, in factor units
    Point padlock_offset;  ///< in design units; low, so that what is for sale can be seen
    TapGate also_blocked_by;
  };

  // The kind is a temporary of the derived constructor and is therefore kept as a copy. The doll
  // is kept by reference and must outlive the hanger.
  Hanger(Game& owner, const Cloth& cloth, o_pemma_wardrobe& doll, const Kind& kind)
      : Object(owner, owner.at_factor(cloth.spot), cloth.hanger),
        item_(cloth.item),
        doll_(doll),
        kind_(kind),
        press_(*this, {.gate = gate | kind.also_blocked_by, .reach = 2 * factor, .slide_off_cancels = true}) {
    frame = owns(game, item_) ? 0 : 1;
  }

 private:
  static constexpr double padlock_size = 0.42;
  static constexpr TapGate gate = TapGate::curtain | TapGate::dialog | TapGate::shop | TapGate::level_up |
                                  TapGate::old_room_button | TapGate::narrator | TapGate::screenshot;

  // fashion_of halves the item's index, so indices 6 and 7 both give 3, summer. A hairstyle and a
  // dress can thus share a value, and the slot tells them apart.
  bool worn() const { return doll_.*kind_.slot == fashion_of(item_); }

  // The order of the tests matters. Worn comes before owned, so that a second tap does not repeat
  // the request and the swirl. While the tutorial runs, a piece that is unlocked but not owned
  // gets a click and never reaches the offer.
  void act() {
    if (worn()) {
      sc_play_sound(game, sd_wardrobe_worn);
    } else if (owns(game, item_)) {
      put_on();
    } else if (is_unlocked(game, item_) && !game.tutorial_finished()) {
      sc_play_sound(game, sd_click);
    } else if (!refuse_during_tutorial(game)) {
      offer_unless_owned(game, item_);
    }
  }

  void put_on() {
    doll_.*kind_.slot = fashion_of(item_);
    sc_set_refresh_stats(game, item_);
    sc_set_request_reward(game, request_dress_up);
    // Stopped first, so that quick changes start the sound afresh instead of piling it up.
    sc_stop_sound(game, sd_wardrobe_change);
    sc_play_sound(game, sd_wardrobe_change);
    if (item_ == Item::everyday_dress && !record._tutorial_initial_dress) send_her_shopping();
    game.create<o_wardrobe_effect>(doll_.pos - Point{0, kind_.effect_height * factor}).depth = doll_.depth;
    // Does nothing while she is still reacting to an earlier change; the clothes have changed all
    // the same.
    doll_.sc_change_happy_wear();
  }

  void send_her_shopping() {
    sc_create_tutorial(game, tut_wardrobe2);
    mark_done(game, record._tutorial_initial_dress);
    // Takes away the hand that point_at_first_dress may have set.
    sc_hide_gui_hand(game);
  }

  Item item_;
  o_pemma_wardrobe& doll_;
  Kind kind_;
  Press press_;
};

/// A hairstyle on its stand.
class o_wardrobe_hair : public Hanger {
 public:
  o_wardrobe_hair(Game& owner, const Cloth& cloth, o_pemma_wardrobe& doll)
      : Hanger(owner, cloth, doll, {&o_pemma_wardrobe::hairstyle, 625, {0, 36}, TapGate::hud}) {}
};

/// A dress on its hanger.
class o_wardrobe_dress : public Hanger {
 public:
  o_wardrobe_dress(Game& owner, const Cloth& cloth, o_pemma_wardrobe& doll)
      : Hanger(owner, cloth, doll, {&o_pemma_wardrobe::dress, 152, {0, 50}, TapGate::none}) {}
};

}  // namespace

void create_hangers(Game& game, o_pemma_wardrobe& doll) {
  for (const Cloth& cloth : hairstyles) game.create<o_wardrobe_hair>(cloth, doll);
  for (const Cloth& cloth : dresses) game.create<o_wardrobe_dress>(cloth, doll);
}

}  // namespace pemma
