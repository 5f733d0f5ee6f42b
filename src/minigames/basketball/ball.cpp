/*
 * Flies a thrown ball along a fixed path chosen at the throw, so hit or miss is settled before it
 * leaves her hands. While it is on the path it only turns; at the end it fades and destroys
 * itself. If stop() is called on the way, it leaves the path and falls to the floor instead.
 */
#include "minigames/basketball/ball.h"

#include "assets/minigames/basketball.h"
#include "core/pause.h"

namespace pemma {
namespace {

constexpr double flight_speed = 6;
constexpr double floor_y = 879 * sf;

// clang-format off
constexpr auto into_the_basket = std::to_array<Point>({
    {0, 0}, {90, -150}, {190, -270}, {300, -355}, {420, -395}, {540, -385}, {650, -325}, {735, -240}, {778, -160},
    {785, -60}, {783, 80}, {783, 244}});
constexpr auto off_the_rim = std::to_array<Point>({
    {0, 0}, {110, -150}, {240, -255}, {380, -295}, {510, -280}, {610, -230}, {680, -175}, {620, -215}, {550, -190},
    {490, -90}, {450, 60}, {425, 244}});
constexpr auto off_the_post = std::to_array<Point>({
    {0, 0}, {130, -110}, {280, -175}, {440, -180}, {600, -120}, {740, -10}, {850, 110}, {890, 160}, {840, 160},
    {780, 195}, {730, 244}});
constexpr auto off_the_board = std::to_array<Point>({
    {0, 0}, {120, -190}, {270, -340}, {440, -425}, {610, -430}, {740, -385}, {830, -330}, {740, -340}, {650, -270},
    {590, -130}, {555, 50}, {540, 244}});
constexpr auto from_under_the_rim = std::to_array<Point>({
    {0, 0}, {130, -110}, {280, -175}, {440, -190}, {570, -170}, {680, -130}, {630, -60}, {585, 70}, {555, 244},
    {490, 170}, {430, 175}, {370, 244}});
// clang-format on

}  // namespace

// on_target() compares addresses, so a scoring throw must be given this very object; a copy with
// the same corners would count as a miss.
const BallFlight basket_flight{into_the_basket, 0.6, 0.8};
// The shooter draws an index from 0 to 3, so a change in the number of entries must be made there
// too.
const std::array<BallFlight, 4> miss_flights{{
    {off_the_rim, 0.5, 0.8},
    {off_the_post, 0.75, 0.9},
    {off_the_board, 0.5, 0.7},
    {from_under_the_rim, 0.45, 0.6},
}};

o_basketball::o_basketball(Game& owner, Point hands, const BallFlight& flight)
    : Object(owner, hands, s_basketball), flight_(flight) {
  // The hoop draws the ball between its own layers, so it must not draw itself as well.
  visible = false;
  updates_while_paused = true;  // to hang in the air under the result panel too
  follow(Path::smooth(flight.corners).placed(sf, hands), flight_speed);
}

void o_basketball::update() {
  const bool paused = sc_is_paused(game);
  // update() also runs during a pause, so the path has to be halted by hand.
  path_speed = paused ? 0 : flight_speed;
  if (paused) return;

  if (on_path()) {
    angle += 2 * sf * game.step();
  } else if (!stopped_) {
    if (approach(alpha, 0, 0.05)) destroy();
  } else if (pos.y < floor_y) {
    // Drops while drifting back and turning the other way, then lies still once floor_y is
    // reached.
    approach(pos.y, floor_y, 10 * sf);
    pos.x -= 1.5 * sf * game.step();
    angle -= sf * game.step();
  }
}

bool o_basketball::rattles_hoop() const {
  return on_path() && path_position >= flight_.shake_start && path_position < flight_.shake_end;
}

void o_basketball::stop() {
  stopped_ = true;
  stop_path();
}

}  // namespace pemma
