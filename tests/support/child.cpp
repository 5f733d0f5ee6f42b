/*
 * Reads the plays' scripted route up to a given step, and plays the game from its finger paths
 * alone, waiting, gesturing and checking again in turn.
 */
#include "support/child.h"

#include <fstream>
#include <sstream>

#include "characters/hands.h"
#include "drive/commands.h"

namespace pemma {

std::string new_players_route_to(std::string_view step) {
  std::ifstream file(drive::plays_folder() / "first_play.inc");
  std::stringstream route;
  route << file.rdbuf();
  // A step that is not found gives npos, and so the whole route.
  return route.str().substr(0, route.str().find(step));
}

int do_what_the_hands_show(Driver& driver, const std::function<bool()>& done, int most, int rubbed_for) {
  constexpr int carried_in = 15;
  constexpr int looks_on_for = 30;
  for (int gesture = 0; gesture < most; ++gesture) {
    driver.until([&] { return done() || !finger_paths(driver.game()).empty(); });
    if (done()) return gesture;
    const FingerPath finger = finger_paths(driver.game()).back();
    if (finger.through.size() > 2) {
      driver.press(finger.rest);
      driver.move(finger.far_end, carried_in);
      driver.run("rub " + std::to_string(rubbed_for));
      driver.release();
    } else {
      driver.tap(finger.far_end);
    }
    driver.wait(looks_on_for);
  }
  // The last gesture may have done it: with most at 3, success after the third returns 3, failure
  // 4.
  return done() ? most : most + 1;
}

}  // namespace pemma
