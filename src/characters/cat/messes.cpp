/*
 * Keeps the cat's messes, from dropping them to cleaning them up. A new mess takes a free slot in
 * the record, is saved and grows on the floor; on entering a room, restore_cat_messes() brings
 * back those saved for it at full size. Once grown, a mess answers touches: a heap goes with a
 * tap, while a puddle calls up a cloth that must be rubbed over it. Both end in clean(), which
 * empties the slot, saves and drops a coin.
 */
#include "characters/cat/messes.h"

#include <algorithm>

#include "assets/characters/cat.h"
#include "assets/characters/things.h"
#include "assets/sounds.h"
#include "characters/cat/cat.h"
#include "characters/characters.h"
#include "characters/surroundings.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/save.h"
#include "flow/sound.h"
#include "progression/rewards.h"
#include "services/analytics.h"

namespace pemma {
namespace {

// An x of -1 marks an empty slot. clean() frees a slot by assigning a default Record::Mess, so
// that default has to carry the same x.
constexpr double free_slot = -1;

template <class Mess>
void leave_behind(const Object& cat, std::array<Record::Mess, 6>& slots, double drop) {
  Game& game = cat.game;
  const auto slot = std::ranges::find(slots, free_slot, &Record::Mess::x);
  // With all six slots taken she leaves nothing, and there is no sound either.
  if (slot == slots.end()) return;
  const Point at = cat.pos + Point{-22, drop} * cat.scale;
  *slot = {.x = at.x, .y = at.y, .room = game.room_number(), .cell = static_cast<int>(slot - slots.begin())};
  save_now(game, *slot);
  // Hands over the record's own slot, not a copy, because cleaning has to empty it there.
  game.create<Mess>(*slot);
  sc_play_sound(game, sd_cat_mess);
}

template <class Mess>
void put_back(Game& game, Record::Mess& slot) {
  // restore() skips the growing, as this mess has been lying here already.
  if (slot.x != free_slot && slot.room == game.room_number()) game.create<Mess>(slot).restore();
}

// Anything carried keeps the cloth from coming out, but a mop in the hand does not stop a heap
// from being tapped away.
bool hands_are_full(const Game& game, bool mop_counts) {
  for (const Carriable& thing : game.each<Carriable>())
    if (thing.carried() && (mop_counts || !thing.is_mop())) return true;
  return false;
}

}  // namespace

void sc_create_pee(const Object& cat) { leave_behind<o_pee>(cat, cat.record._pee, 40); }

void sc_create_poop(const Object& cat) { leave_behind<o_poop>(cat, cat.record._poop, 36); }

void restore_cat_messes(Game& game) {
  // Both arrays have the same six cells, so one index serves them.
  for (std::size_t cell = 0; cell < game.record._pee.size(); ++cell) {
    put_back<o_pee>(game, game.record._pee[cell]);
    put_back<o_poop>(game, game.record._poop[cell]);
  }
}

o_mess::o_mess(Game& owner, const Kind& kind, Record::Mess& slot, bool& ever_cleaned)
    : o_prop(owner, {slot.x, slot.y}, kind.picture), kind_(kind), slot_(slot), glow_(*this, ever_cleaned) {
  scale = 0;
  // Worked out from the floor position, because scale is still 0 here.
  prop_bottom_y = pos.y + 8 * sf * cat_scale_at(pos.y);
}

void o_mess::update() {
  // A growing mess neither glows nor answers touches.
  if (!spawning_) {
    glow_.update();
    lie_about();
    return;
  }
  if (approach(scale.y, cat_scale_at(pos.y), 0.025 * factor)) finish_growing();
  scale.x = scale.y;
}

void o_mess::restore() { finish_growing(); }

void o_mess::finish_growing() {
  spawning_ = false;
  scale = cat_scale_at(pos.y);
  // The hint hand appears only until the first mess of this kind has been cleaned. It shrinks with
  // the mess but does not outgrow it: 0.48 at scale 0.8, and 0.6 from scale 1 up.
  if (!glow_.used()) game.create<o_gui_hand>(hand_spot(), kind_.hand).scale = 0.6 * std::min(scale.y, 1.0);
}

// False while a cloth is out, so rubbing one puddle cannot call up a second cloth or clear a heap
// on the way.
bool o_mess::is_touched() const {
  return (game.input.held || Usc_clicked(game)) && is_near(game.input.pointer, 6) && !game.exists<o_cleaner>() &&
         !room_is_dark(game) && !blocked(game, TapGate::room | TapGate::old_dialog);
}

void o_mess::clean() {
  // Emptied and saved so that restore_cat_messes() does not bring the mess back.
  slot_ = {};
  save_now(game, slot_);
  glow_.mark_used();
  remove_hands(game, kind_.hand);
  sc_flurry(game, kind_.cleaned_event);
  drop_coin_at(game, pos, character_cat);
  destroy();
}

void o_mess::draw_glowing(Canvas& canvas) const {
  draw_self(canvas);
  if (scale.y >= 1) glow_.draw(canvas);
}

const o_mess::Kind o_pee::puddle{s_cat_pee, hand_tap_and_swipe, "Cleaned Cat pee"};

o_pee::o_pee(Game& owner, Record::Mess& slot) : o_mess(owner, puddle, slot, owner.record._tutorial_pee) {
  constexpr double flat_on_the_floor = 50;
  depth = flat_on_the_floor;
  alpha = 0;
}

void o_pee::update() {
  approach(alpha, 1, 0.05);
  o_mess::update();
}

void o_pee::restore() {
  // The constructor leaves a puddle invisible for its fade-in, which a restored one skips.
  alpha = 1;
  o_mess::restore();
}

void o_pee::lie_about() {
  if (is_touched() && !hands_are_full(game, true)) game.create<o_cleaner>();
}

void o_pee::wipe() {
  // Shrinks both axes. From scale 1, with factor 1, about 45 steps of rubbing bring it down to
  // 0.1, where it counts as gone.
  scale = scale.y - 0.02 * factor * game.step();
  if (scale.y > 0.1) return;
  sc_play_sound(game, sd_cloth);
  clean();
}

const o_mess::Kind o_poop::heap{s_cat_poop, hand_tap_to_clean, "Cleaned Cat poop"};

o_poop::o_poop(Game& owner, Record::Mess& slot) : o_mess(owner, heap, slot, owner.record._tutorial_poop) {
  // Files the heap under the cat's character, the one that o_cat::draw() passes to
  // draw_among_props().
  character = character_cat;
  fly_.dir = game.random.pick({-1.0, 1.0});
}

void o_poop::restore() {
  fly_.cooldown.stop();
  o_mess::restore();
}

void o_poop::lie_about() {
  buzz();
  if (!is_touched() || hands_are_full(game, false)) return;
  sc_play_sound(game, sd_click);
  if (is_near(game.input.pointer, 6 * sf)) clean();
}

void o_poop::buzz() {
  if (fly_.cooldown.due(game)) approach(fly_.alpha, 1, 0.05);
  // The fly swings a quarter of the heap's width to each side. At either end it turns and changes
  // layer, so it seems to circle: in front one way, behind the other.
  if (approach(fly_.offset.x, fly_.dir * width() / 4, 0.5 * sf)) {
    fly_.dir = -fly_.dir;
    fly_.behind = !fly_.behind;
  }
  fly_.frame += 0.25 * game.step();
  if (every(game, fly_.since_swerve, 4)) fly_.offset.y = game.random.whole(-6, 6) * sf * scale.y;
}

void o_poop::draw_on_floor(Canvas& canvas) const {
  const auto draw_fly = [&] {
    canvas.draw(s_cat_poop_fly, pos + fly_.offset - Point{0, height() / 3},
                {.frame = fly_.frame, .scale = {fly_.dir * scale.y, scale.y}, .alpha = fly_.alpha});
  };
  if (fly_.behind) draw_fly();
  draw_glowing(canvas);
  if (!fly_.behind) draw_fly();
}

o_cleaner::o_cleaner(Game& owner) : Object(owner, owner.input.pointer, s_cleaner) {
  // Kept out of the normal drawing, as draw_cleaning_cloth() paints it.
  visible = false;
  sc_play_sound(game, sd_cloth);
}

void o_cleaner::update() {
  if (!game.input.held || blocked(game, TapGate::old_dialog | TapGate::curtain)) return destroy();
  // Moves the cloth to the pointer and compares with where it was. A cloth held still wipes
  // nothing; the player has to rub.
  if (std::exchange(pos, game.input.pointer) == game.input.pointer) return;
  for (o_pee& puddle : game.each<o_pee>())
    if (is_near(puddle, 2 * factor)) puddle.wipe();
}

void draw_cleaning_cloth(Game& game, Canvas& canvas) {
  if (const auto* cloth = game.first<o_cleaner>()) cloth->draw_self(canvas);
}

}  // namespace pemma
