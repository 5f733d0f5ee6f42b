/*
 * Runs a bout of jumping on a sofa or a small seat. tapped() raises goto_sofa or goto_small_sofa
 * on the child, depending on the seat's size. While that flag stands, jumper() finds her, update()
 * advances the jump, and land() counts it and adds to her needs.
 */
#include "rooms/house/jumping_furniture.h"

#include "assets/characters/pemma.h"
#include "characters/pemma/pemma.h"
#include "core/badges.h"
#include "flow/sound.h"
#include "rooms/house/layers.h"
#include "services/analytics.h"

namespace pemma {

JumpingFurniture::JumpingFurniture(Game& owner, Point at, bool& used, const Design& design)
    : TapProp(
          owner, at, design.picture, used,
          {.gives_way_to = design.gives_way_to | TapGate::old_dialog, .highlight = 0.5, .reach = 2, .rest = Rest::up}),
      JumpingSeat(design.size),
      design_(design) {
  depth = house_layer::before_child;
}

void JumpingFurniture::update() {
  TapProp::update();
  if (jumper() && jump_times < jumps_in_a_bout) jump();
}

const o_pemma* JumpingFurniture::jumper() const {
  const auto* her = game.first<o_pemma>();
  return her && (seat_size == Size::large ? her->goto_sofa : her->goto_small_sofa) ? her : nullptr;
}

// Either flag blocks a tap, so a second piece of furniture cannot start a bout while she is on the
// first.
bool JumpingFurniture::takes_taps() const {
  const auto* her = game.first<o_pemma>();
  return her && !her->goto_sofa && !her->goto_small_sofa && !room_is_dark(game);
}

void JumpingFurniture::tapped() {
  auto* her = game.first<o_pemma>();
  if (refuse_while_resting() || !her->fully_visible()) return;
  (seat_size == Size::large ? her->goto_sofa : her->goto_small_sofa) = true;
  her->start(pemma_state_idle);
  mark_used();
  sc_flurry(game, design_.event);
  sc_stop_all_pemma_sounds(game);
  sc_play_sound(game, sd_pop);
  bout_began();
}

void JumpingFurniture::jump() {
  constexpr double take_off_frame = 2;
  // At a step of 1 the index gains 0.25 a frame and reaches the take-off at 2 on the eighth.
  // std::exchange sets played_sound_ as it reads it, which limits the whoosh to one a jump until
  // land() clears it.
  animation_index_ += 0.25 * game.step();
  if (at_least(animation_index_, take_off_frame) && !std::exchange(played_sound_, true))
    sc_play_sound(game, sd_gui_woosh);
  if (at_least(animation_index_, game.library.frames(s_pemma_jump_sofa) - 1)) land();
}

void JumpingFurniture::land() {
  animation_index_ = 0;
  played_sound_ = false;
  if (jump_times == 0) sc_play_sound(game, game.random.pick({sd_cute, sd_laugh}));
  // The last jump is held back while keeps_her_jumping() is true: in a bout of 5 the count waits
  // at 4, and update() goes on jumping.
  if (jump_times + 1 < jumps_in_a_bout || !keeps_her_jumping()) ++jump_times;
  if (!record._tutorial_kitchen) return;
  record._mood[need_environment].percentage_remaining += design_.environment_per_jump;
  record._mood[need_tiredness].percentage_remaining += design_.tiredness_per_jump;
}

void JumpingFurniture::draw(Canvas& canvas) {
  TapProp::draw(canvas);
  // The jumping picture fades in as her own fades out: at her alpha of 0.3 it shows at 0.7.
  if (const o_pemma* her = jumper())
    canvas.draw(s_pemma_jump_sofa, pos + design_.jumper_offset * sf,
                {.frame = animation_index_, .scale = design_.jumper_scale, .alpha = 1 - her->alpha});
  if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, pos + design_.energy_icon_offset * sf);
}

bool is_touching_seat(const Game& game) {
  for (const auto& seat : game.each<JumpingFurniture>())
    if (seat.is_near(game.input.pointer)) return true;
  return false;
}

}  // namespace pemma
