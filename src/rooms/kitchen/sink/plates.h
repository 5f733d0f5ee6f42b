#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// A spot of dirt on the plate in the basin. Its opacity is the dirt that is left.
class o_sink_trash_parent : public Object {
 public:
  o_sink_trash_parent(Game& owner, std::size_t spot);
  void draw(Canvas& canvas) override;
  /// One frame of the sponge moving over it.
  void scrub();

  double foam_alpha = 0;

 private:
  double foam_angle_;
};

/// The plate in the basin: it fades in, is soaped and scrubbed, pays, and a hand carries it off.
class o_sink_plate_object : public Object {
 public:
  /// Takes the top plate off the pile.
  explicit o_sink_plate_object(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  bool arrived() const { return phase_ != Phase::arriving; }

  bool soaped = false;
  int initial_trash = 0;  ///< the spots it came with

 private:
  enum class Phase { arriving, dirty, hand_coming, carried };

  void fade_in();
  void wash();
  void pay();
  /// Where the hand takes hold of it.
  Point grip() const;
  void await_hand();
  void leave();

  int slot_;  ///< its row of `dish_dirt`
  Phase phase_ = Phase::arriving;
  Point hand_;
};

/// The pile on the draining board, at the place of its top plate. It also keeps the tally of the visit.
class o_sink_plate_mask : public Object {
 public:
  explicit o_sink_plate_mask(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  void draw_dragged(Canvas& canvas) const;
  /// A clean plate has left the room.
  void book_clean_plate(int slot);

  bool washed_a_dish = false;
  bool all_clean = false;

 private:
  Point place_of(int slot) const;
  bool reached_for() const;
  void pick_up();
  void drop();
  void sc_spawn_dish();
  void sparkle();
  bool shows_how() const;
  void draw_ghost(Canvas& canvas) const;

  bool held_ = false;
  double plate_alpha_ = 0;  ///< how far the top plate has passed into the hand
  double ghost_steps_ = 0;
  double sparkle_steps_ = 0;
  Countdown until_leaving_{180};
};

}  // namespace pemma
