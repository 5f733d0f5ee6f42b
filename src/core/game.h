#pragma once

#include <string>
#include <vector>

#include "core/basics.h"
#include "core/record/record.h"
#include "core/services.h"
#include "engine/engine.h"

namespace pemma {

class Places;
struct Place;

/// The values that start-up settles for the whole run.
struct Global {
  static constexpr double fs = 60;  ///< the frame rate that all rates and countdowns are given in

  double dt = 1;   ///< the last frame's length, uncapped; rates use Game::step()
  double f_x = 0;  ///< what the 4:3 layout cuts off at the left
};

enum Transition { transition_closing = -1, transition_idle, transition_opening };

/// The state of the curtain between rooms, which gates all input and drawing.
struct Curtain {
  Transition transition = transition_opening;
  double cover = 1;        ///< 0 open, 1 closed
  bool load_next = false;  ///< the old room is settled and the next one is loading
};

/// One running game. Every object and script reaches everything through it, so two can run side by side.
class Game : public Engine {
 public:
  Game(const Platform& platform, Services& outside, const Places& all_places);
  ~Game() override;

  /// Makes an object: its constructor gets this game, then the arguments.
  template <class T, class... Args>
  T& create(Args&&... args) {
    return make<T>(*this, std::forward<Args>(args)...);
  }

  Room room() const { return room_of(room_number()).value_or(Room::boot); }
  /// The room's number in the layout in use.
  int number_of(Room which) const {
    return static_cast<int>(which) + (narrow() && which > Room::init ? room_43m_offset : 0);
  }
  const Place& place() const;

  /// True in the 4:3 layout.
  bool narrow() const { return global.f_x != 0; }
  /// Where a point of the 1920 × 1080 design space lies in the room.
  Point at_design(double x, double y) const { return {x * sf - global.f_x, y * sf}; }
  Point at_design(Point point) const { return at_design(point.x, point.y); }
  Box at_design(const Box& box) const {
    return Box::between(at_design(box.left, box.top), at_design(box.right, box.bottom));
  }
  /// Likewise for the 2730-wide design space.
  Point at_factor(double x, double y) const { return {x * factor - global.f_x, y * factor}; }
  Point at_factor(Point point) const { return at_factor(point.x, point.y); }

  /// Moves a value towards a target at a rate per frame, landing exactly on it. True once it is there.
  bool approach(double& value, double target, double rate) const { return step_towards(value, target, rate * step()); }

  bool curtain_idle() const { return curtain.transition == transition_idle; }
  bool tutorial_finished() const { return record._tutorial_gave_energy; }
  bool low_quality() const { return record._quality == quality_low; }

  Global global;
  Record record;
  Curtain curtain;
  /// Addresses, service identifiers, credits and legal texts, shipped with the game.
  const Ini settings;
  Services& services;
  const Places& places;
  /// Analytics events from before the services are set up.
  std::vector<std::string> held_events;

 private:
  void start_room(int number) override;
  void between_frames() override;
};

inline bool sc_is_in_idle_room(const Game& game) { return is_idle_room(game.room()); }
inline bool sc_is_in_activity(const Game& game) { return is_activity(game.room()); }
inline bool sc_is_in_minigame(const Game& game) { return is_minigame(game.room()); }

}  // namespace pemma
