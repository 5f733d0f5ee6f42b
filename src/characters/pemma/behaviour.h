#pragma once

#include "characters/pemma/pemma.h"

// The child's behaviour, for this folder alone.

namespace pemma {

/// One frame of whatever she is doing.
void sc_pemma_behavior(o_pemma& her);

/// Her states. Each runs once a frame, and knows its first frame by her not wearing its pose yet.
namespace behaviour {

void idle(o_pemma& her);
/// Carries out a go-to flag. False when none is set.
bool run_errand(o_pemma& her);
/// While the tutorial's hand asks for a tickle, a tap breaks into whatever she is idling away the time with.
void await_tickle(o_pemma& her);

void start_walk(o_pemma& her);
void sc_walk_around_pemma(o_pemma& her);

void run_request_timers(o_pemma& her);
void request(o_pemma& her);
void tutorial_request(o_pemma& her);
void says_no(o_pemma& her);
void hungry(o_pemma& her);
void needs_toilet(o_pemma& her);

void eat(o_pemma& her);
void eat_big(o_pemma& her);
void drink(o_pemma& her);

void asleep(o_pemma& her);
void doze_standing(o_pemma& her);
void waking(o_pemma& her);
void on_toilet(o_pemma& her);
void toilet_done(o_pemma& her);

/// Any of the reactions that differ only in pose, sound and count.
void react(o_pemma& her);
void happy(o_pemma& her);
void kiss(o_pemma& her);
void peekaboo(o_pemma& her);
void afraid(o_pemma& her);
void sad(o_pemma& her);
void puzzle(o_pemma& her);
void abc_cubes(o_pemma& her);

// What the states are made of.

/// Like o_pemma::enter(), and on entry her last sound gives way to this one.
bool begin(o_pemma& her, Picture pose, Sound sound = {});
/// Back to idle, in silence.
void finish(o_pemma& her);
/// At the pose's last picture, starts it again and counts the loop. True when that was the last of so many.
bool looped(o_pemma& her, int loops);
/// Plays a sound once a pass, from a picture on, as soon as it is not playing.
void cue(o_pemma& her, double from_frame, Sound sound);
/// Sets the pose running forwards (1) or backwards (-1) from a picture.
void turn_at(o_pemma& her, double frame, int direction);
inline bool runs_forwards(const o_pemma& her) { return her.animation_speed >= 0; }

}  // namespace behaviour

/// Her size at a height in the room: the lower she stands, the larger she is.
constexpr double child_scale_at(double y) { return y / (1445 * factor) * 1.1; }

/// Her fixed spots, in the 2730-wide design space, and her size there.
namespace spot {
inline constexpr Point in_bed{1050, 800};
inline constexpr Point sitting_up{1070, 838};
inline constexpr Point beside_bed{1133, 922};
inline constexpr Point on_toilet{1056, 760};
inline constexpr Point beside_toilet{1066, 1066};
inline constexpr double bed_scale = child_scale_at(870 * factor);
inline constexpr double toilet_scale = 0.85;
}  // namespace spot

/// How long she is pleased with herself before she leaves the toilet.
inline constexpr double frames_of_pride = 150;

/// The rooms in which she is up and about.
constexpr bool child_lives_in(Room room) { return is_house(room) || room == Room::park; }

inline double& tiredness(Record& record) { return record._mood[need_tiredness].level; }

struct JumpingSeat;
/// The sofa or seat that she has been sent to, if any.
JumpingSeat* seat_of(const o_pemma& her);

}  // namespace pemma
