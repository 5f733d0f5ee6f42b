#pragma once

#include "characters/requests.h"
#include "core/child.h"
#include "core/object.h"
#include "progression/unlock_effect.h"

namespace pemma {

enum CatState {
  cat_state_idle,
  cat_state_walk,
  cat_state_eat,
  cat_state_sleep,
  cat_state_happy,
  cat_state_angry,
  cat_state_tired = 7,  ///< lying down or getting up
  cat_state_ball_play,
};

class o_cat_bed;

/// The pet cat: one for every visit to a house room. Until she is bought she sits under a lock.
class o_cat : public Object, public Padlocked {
 public:
  static constexpr double pose_speed = 1.0 / 3;
  /// Her energy, hunger, pee and poop meters run from 0 to this.
  static constexpr double full_meter = 100;

  o_cat(Game& owner, Point at, int way_point = -1);

  void update() override;
  void draw(Canvas& canvas) override;
  void draw_gui(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

  /// Sleeping, lying down or getting up.
  bool resting() const;
  bool eating() const { return state == cat_state_eat; }
  /// Where a tap or a dropped ball reaches her, at a size.
  Box touch_box(double size) const { return placed({-77, -68, 55, 57}, pos, sf * size, 0); }
  /// Makes her starving and sends her to the room's bowl.
  void send_to_bowl();
  void send_to_bed();
  void play_with_ball();
  /// Makes her angry, if she sits idle and can be seen.
  void shake();
  /// One frame of sleep, in her bed or on the floor.
  void doze();
  /// Takes up the sleep that she was saved in.
  void go_on_sleeping();

  CatState state = cat_state_idle;
  bool force_eat = false;  ///< she has been sent to the bowl
  bool goto_bed = false;   ///< she fades into her bed, lies in it or fades out of it
  Wish wish;
  Point angry_start;

 private:
  // The states.
  void sc_cat_behavior();
  bool enter(Picture pose);
  void sit();
  void take_state(CatState next, Picture pose);
  void calm_down();
  void use_bed(o_cat_bed& bed);
  void idle();
  void eat();
  void finish_meal();
  void sleep();
  void purr();
  void rage();
  void hop();
  void lie_down_or_get_up();
  void chase_ball();

  // What an idle cat attends to.
  void shower_hearts();
  void meow_now_and_then();
  void answer_nature();
  void run_wish_timers();
  void tire();
  void answer_tap();
  void offer_for_sale();

  // Walking.
  void start_walk();
  void sc_set_walk();
  void head_for_bowl();
  void sc_cat_walk_around();
  void arrive();

  void take_room_depth();
  bool may_sleep_in_bed() const;
  void sc_draw_cat(Canvas& canvas) const;

  Particles heart_particles_;
  Point walk_to_;
  int point_ = -1;
  int last_point_;
  bool faces_left_ = false;
  bool just_ate_ = false;
  bool played_sound_ = false;
  int tap_count_ = 0;
  int angry_dir_ = 1;
  double can_turn_ = 1;
  double steps_ = 0;
  double steps_for_action_ = 180;
  double heart_steps_left_ = 0;
  double since_heart_ = 0;
  double since_turn_ = 0;
  double request_cooldown_ = 0;
  double angry_steps_ = 0;
  double animation_count_ = 0;
};

/// Startles the cat, if there is one.
void sc_cat_shake(Game& game);

constexpr bool cat_wishes_in(Room room) { return is_one_of(room, {Room::living, Room::kitchen, Room::bedroom}); }

/// The cat's bed and ball, for the set-up of the living room and the bedroom.
void create_cat_things(Game& game);

// For the overlays over the top bar.

/// Draws the cloth that wipes a puddle, if it is out.
void draw_cleaning_cloth(Game& game, Canvas& canvas);
/// Draws the cat's ball, if it is being dragged.
void draw_dragged_cat_ball(Game& game, Canvas& canvas);

}  // namespace pemma
