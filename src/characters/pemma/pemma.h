#pragma once

#include "characters/characters.h"
#include "characters/requests.h"
#include "core/object.h"

namespace pemma {

enum PemmaState {
  pemma_state_idle = 0,
  pemma_state_happy = 1,
  pemma_state_yawn = 3,
  pemma_state_tutorial_request,
  pemma_state_walk,
  pemma_state_asleep,
  pemma_state_waking,
  pemma_state_on_toilet,
  pemma_state_toilet_done,
  pemma_state_eat,
  pemma_state_drink,
  pemma_state_bad_breath,
  pemma_state_hungry,
  pemma_state_needs_toilet,
  pemma_state_laugh_long,
  pemma_state_says_no,
  pemma_state_funny_face,
  pemma_state_funny_face2,
  pemma_state_dance,
  pemma_state_kiss,
  pemma_state_peekaboo,
  pemma_state_laugh,
  pemma_state_play_cute_cat,
  pemma_state_play_crocodile,
  pemma_state_play_doll,
  pemma_state_play_penguin,
  pemma_state_play_teddy,
  pemma_state_clap,
  pemma_state_afraid,
  pemma_state_giggle,
  pemma_state_jump,
  pemma_state_clap_alt,
  pemma_state_think,
  pemma_state_eat_big,
  pemma_state_puzzle = 36,
  pemma_state_abc_cubes,
  pemma_state_ball_play,
  pemma_state_request,
  pemma_state_sad,
};

/// The child. There is one, and once created she lasts for the whole run. Props steer her through `start()` and
/// the go-to flags; she refuses nothing herself, so they look at her state first.
class o_pemma : public Object {
 public:
  static constexpr double pose_speed = 0.25;
  static constexpr double frames_on_toilet = 300;
  static constexpr double frames_between_cars = 860;
  static constexpr double frames_between_ball_games = 810;
  static constexpr double frames_to_notice_mess = 670;

  o_pemma(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  void draw_gui(Canvas& canvas) override;

  /// Ends her walk and puts her in a state, which takes its pose at her next update.
  void start(PemmaState next);
  /// Idle, in the standing pose.
  void stand();
  /// Puts her feet there, at the size that belongs to that height.
  void place_at(Point feet);
  /// Shows her asleep in her bed.
  void lie_in_bed();
  /// Hides her and ends whatever she was doing, but for sleep.
  void park();
  /// What an energy potion does to her: if she is sleepy or can be interrupted, she is happy and sparkles.
  void sc_reset_pemma_refill_props();

  bool fully_visible() const { return alpha >= 1; }
  bool asleep() const { return state == pemma_state_asleep; }
  /// Asleep on her feet, for want of energy.
  bool sleepy() const;
  bool sits_on_toilet() const;
  /// Whether her state is one that a potion may interrupt.
  bool potion_wakeable() const;
  /// A request or a clean-up request, which the cat's own bubble gives way to.
  bool shows_bubble() const;
  /// Where a tap, or food that is let go, reaches her.
  Box touch_box() const;

  PemmaState state = pemma_state_idle;
  bool disabled = false;    ///< parked: she neither acts nor shows
  bool must_sleep = false;  ///< from the tap on the bed until she wakes

  // She carries these out when she is idle.
  bool goto_bed = false;
  bool goto_poop = false;
  bool goto_sofa = false;
  bool goto_small_sofa = false;
  bool goto_car = false;

  bool eat_table_food = false;
  int glass_fill_index = -1;
  double steps = 0;  ///< frames spent idle, on the toilet or sad
  double request_candy_cooldown = 120;
  Wish wish;

  // The rest is her behaviour's own.

  /// Takes a state's pose from its first picture and starts its counts afresh. False when she wears it already.
  bool enter(Picture pose);

  struct Walk {
    int point = 0;       ///< the way point she is heading for
    int last_point = 0;  ///< -1 when she stands at none
    Point target;
    bool faces_left = false;
  };
  struct RefillSparkle {
    double alpha = 0;
    double scale = 0.1;
    double y = 0;
  };

  Walk walk;
  RefillSparkle refill;
  Particles sleep_particles;
  Request clean_up_request = request_none;
  bool enter_room = false;  ///< she is fading in at a door
  bool skip_sound = false;  ///< the jump after a meal lets her finish speaking
  bool cue_given = false;   ///< the one sound or kiss mark of this pass is out
  double animation_count = 0;
  double state_steps = 0;
  double modstep = 0;
  double steps_for_action = 0;
  double pemma_tired_cooldown = 500;
  double ballplay_cooldown = frames_between_ball_games;
  double request_prop_clean_cooldown = frames_to_notice_mess;
  double steps_to_spawn_car = frames_between_cars;

  /// Where a hand asking for her touch rests: on her hair, far enough below its top that the finger stays on her.
  Point touch_spot() const;

 private:
  void lead_touch_hint();
  void refill_sleep();
  void wake_up();
  void take_room_depth();
  bool may_be_pointed_at() const;
};

/// Silences her voice. Her waking, toilet and drinking sounds play on.
void sc_stop_all_pemma_sounds(Game& game);

/// Whether a pointing hand lies over the child or the cat, while she can be seen.
bool sc_is_hand_touching_pemma(const Object& hand);
bool sc_is_hand_touching_cat(const Object& hand);

}  // namespace pemma
