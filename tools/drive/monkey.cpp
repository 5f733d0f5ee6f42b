/*
 * Plays the game with random input until a budget of frames is used up. Each round rolls for the
 * back key, a touch or neither, and then waits; a touch aims at what is on the screen at that
 * moment. Waits and drags are cut to what the budget has left, so the total comes out exact.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <vector>

#include "drive/screen.h"
#include "engine/graphics/transform.h"

namespace pemma::drive {
namespace {

class Monkey {
 public:
  /// Her chance is her own but follows from the game's, so that she neither disturbs it nor repeats herself.
  Monkey(Driver& driver, int frames) : driver_(driver), random_(driver.game().random), frames_left_(frames) {
    random_.reseed();
    driver_.may_quit = false;
  }
  // The end of a copy would let the game quit while the other one still plays.
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  ~Monkey() { driver_.may_quit = true; }

  void play() {
    while (frames_left_ > 0) {
      const int roll = random_.whole(1, 100);
      // Of 100 rolls, 1 to 3 press the back key, 4 to 35 drag by one to three legs, and the rest
      // tap. With one frame left there is no touch.
      if (roll <= 3) {
        driver_.key(&engine::Input::back_key);
        --frames_left_;
      } else if (frames_left_ >= 2) {
        touch(roll <= 35 ? random_.whole(1, 3) : 0);
      }
      driver_.wait(spend(random_.one_in(10) ? random_.whole(30, 120) : random_.whole(1, 12)));
    }
  }

 private:
  /// A tap, or a drag of some legs.
  void touch(int legs) {
    // The press and the release take a frame each. Paying for both first means that a touch begun
    // can always be finished.
    frames_left_ -= 2;
    driver_.press(aim());
    driver_.wait(spend(random_.whole(0, 3)));
    // move() runs a frame even when given none, so a leg needs at least one frame left to keep the
    // count right.
    for (int leg = 0; leg < legs && frames_left_ > 0; ++leg) {
      const Point to = aim();
      driver_.move(to, spend(random_.whole(3, 30)));
    }
    driver_.release();
  }

  Point aim() {
    const Game& game = driver_.game();
    std::vector<Box> targets;
    for (const Instance& instance : game.each<Instance>()) {
      const Box box = instance.box();
      const Box shown = engine::overlap(
          game.room_box(),
          Box::between(on_screen(game, instance, box.top_left()), on_screen(game, instance, {box.right, box.bottom})));
      if (!engine::is_empty(shown)) targets.push_back(shown);
    }
    // One aim in five ignores the objects, so that empty places are tried too.
    const Box area = targets.empty() || random_.one_in(5) ? game.room_box() : random_.pick(targets);
    return {random_.real(area.left, area.right), random_.real(area.top, area.bottom)};
  }

  int spend(int wanted) {
    const int frames = std::min(wanted, frames_left_);
    frames_left_ -= frames;
    return frames;
  }

  Driver& driver_;
  engine::Random random_;
  int frames_left_;
};

}  // namespace

void run_monkey(Driver& driver, int frames) { Monkey(driver, frames).play(); }

}  // namespace pemma::drive
