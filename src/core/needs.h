#pragma once

#include "core/record/record.h"

namespace pemma {

/// Queues an amount, in shares of a full need, that flows into the need over the next frames.
void sc_set_gui_refresh_stats(Game& game, Refill kind, double amount);
/// Queues what one use of an item refills.
void sc_set_refresh_stats(Game& game, Item item);
/// Queues a full refill of every need, in place of what was queued.
void refill_all_needs(Game& game);
/// Changes a need's level at once, within 0 to 1.
void change_need(Game& game, Need need, double by);
/// Adds the marks that eating or drinking leaves on her teeth, as far as there are clean ones.
void dirty_teeth(Game& game, int marks);

/// One frame of the queued refills.
void sc_refresh_all_stats(Game& game);
/// One frame of each need rising in its own room and falling elsewhere, and their mean.
void drift_needs(Game& game);

}  // namespace pemma
