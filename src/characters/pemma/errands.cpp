/*
 * Carries out the trips that props order through the go-to flags. run_errand picks one per idle
 * frame in a fixed order, bed, toilet, seat, car, and calls its handler again on later frames
 * until the fades are done. A handler ends the trip by changing her state or clearing the flag,
 * and a true result keeps the rest of her idle step from running.
 */
#include "assets/characters/pemma.h"
#include "characters/hands.h"
#include "characters/pemma/behaviour.h"
#include "characters/surroundings.h"
#include "core/save.h"
#include "tutorial/narrator.h"

// She never walks to a prop: she fades out where she stands, and appears there.

namespace pemma {
namespace {

void go_to_bed(o_pemma& her) {
  // The room test comes first, so outside the bedroom she does not start to fade.
  if (her.game.room() != Room::bedroom || !her.game.approach(her.alpha, 0, 0.05)) return;
  her.goto_bed = false;
  sc_save_variable_ini(her.game, "stats_pemma", "must_spawn", 1);
  sc_save_variable_ini(her.game, "stats_pemma", "must_sleep", 1);
  her.lie_in_bed();
}

void go_to_toilet(o_pemma& her) {
  if (!her.game.approach(her.alpha, 0, 0.05)) return;
  her.state = pemma_state_on_toilet;
  her.enter(s_pemma_toilet_idle);
  her.pos = her.game.at_factor(spot::on_toilet);
  her.scale = spot::toilet_scale;
  her.alpha = 1;
  // The count is shared with idling, so her time on the toilet has to start from 0.
  her.steps = 0;
}

void land_from_sofa(o_pemma& her) {
  Game& game = her.game;
  her.frame = 0;
  her.goto_sofa = her.goto_small_sofa = false;
  if (her.record._tutorial_feed) {
    her.state = pemma_state_laugh;
  } else if (!her.record._tutorial_request_kitchen) {
    mark_done(game, her.record._tutorial_request_kitchen);
    her.state = pemma_state_hungry;
    sc_create_tutorial(game, tut_living3);
    mark_hint_taken(game, "b_sofa");
  }
}

void jump_on(o_pemma& her, JumpingSeat& seat) {
  if (seat.jump_times < JumpingSeat::jumps_in_a_bout) {
    if (her.game.approach(her.alpha, 0, 0.1)) her.picture = s_pemma_stand_idle;
  } else if (her.game.approach(her.alpha, 1, 0.1)) {
    // Cleared once she is wholly visible; cleared sooner, the first branch would fade her out
    // again.
    seat.jump_times = 0;
    land_from_sofa(her);
  }
}

// She and the rider shown on the car swap places: she fades out before the rider fades in, and
// once the car is disabled the && brings her back after the rider has gone.
void ride(o_pemma& her, RideOnCar& car) {
  const Game& game = her.game;
  if (!car.disable) {
    if (!game.approach(her.alpha, 0, 0.1)) return;
    car.mounted = true;
    game.approach(car.pemma_alpha, 1, 0.1);
  } else if (game.approach(car.pemma_alpha, 0, 0.1) && game.approach(her.alpha, 1, 0.1)) {
    her.goto_car = false;
    her.steps_to_spawn_car = o_pemma::frames_between_cars;
    her.state = pemma_state_happy;
  }
}

}  // namespace

JumpingSeat* seat_of(const o_pemma& her) {
  if (!her.goto_sofa && !her.goto_small_sofa) return nullptr;
  for (JumpingSeat& seat : her.game.each<JumpingSeat>())
    if ((seat.seat_size == JumpingSeat::Size::large) == her.goto_sofa) return &seat;
  return nullptr;
}

bool behaviour::run_errand(o_pemma& her) {
  if (her.must_sleep && her.goto_bed) {
    go_to_bed(her);
  } else if (her.goto_poop) {
    go_to_toilet(her);
  } else if (JumpingSeat* seat = seat_of(her)) {
    jump_on(her, *seat);
  } else if (her.goto_car) {
    // A car that has driven off has set her down.
    RideOnCar gone{.disable = true};
    auto* car = her.game.first<RideOnCar>();
    ride(her, car ? *car : gone);
  } else {
    return false;
  }
  // Freezes the pose while she fades; an errand that has just moved her to another state keeps
  // that state's speed.
  if (her.state == pemma_state_idle) her.animation_speed = 0;
  return true;
}

}  // namespace pemma
