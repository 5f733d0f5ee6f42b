#pragma once

#include "core/record/record.h"
#include "engine/clock.h"

namespace pemma {

/// How long she sleeps to refill all her energy.
inline constexpr double seconds_to_refill = Record::_energy_timer * seconds_per_minute;

/// An activity has really started: the next costing room that is left takes one energy.
void sc_enable_energy_drain(Game& game);
/// Takes that energy as the room is left, and puts the child to sleep when it was her last.
void sc_check_energy_drain(Game& game);

/// Full energy and able to play, as after a potion.
void fill_energy(Game& game);
/// The end of her sleep: full energy, and she is found in the bedroom.
void wake_up_rested(Game& game);

void update_energy(Game& game);
/// Adds what she has slept since the game was closed.
void refill_energy_while_closed(Game& game);

}  // namespace pemma
