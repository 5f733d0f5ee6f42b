#pragma once

#include "core/controls/timers.h"

// The two figures beside the speech box.

namespace pemma {

/// A figure's way up from below the bottom edge, and back.
class Slide {
 public:
  Slide(double hidden_y, double shown_y, double frames)
      : hidden_y_(hidden_y), shown_y_(shown_y), speed_((hidden_y - shown_y) / frames), y_(hidden_y) {}

  void come();
  void leave();
  /// True in the frame in which the figure arrives.
  bool update(const Game& game);

  double y() const { return y_; }
  bool hidden() const { return state_ == State::hidden; }
  bool in_place() const { return state_ == State::in_place; }

 private:
  enum class State { hidden, coming, in_place, leaving };

  double hidden_y_;
  double shown_y_;
  double speed_;
  double y_;
  State state_ = State::hidden;
};

/// Mom from the chest up: she talks with her hands, and blinks while she listens.
class MomFigure {
 public:
  /// `size` is hers beside the room's own scale.
  explicit MomFigure(double size = 1) : size_(size) {}

  void talk(const Game& game);
  void listen(const Game& game);
  /// `at` is her neck. She is `dimmed` while the child speaks.
  void draw(Canvas& canvas, Point at, bool dimmed) const;
  /// What she covers, standing with her neck `at`.
  Box box(const Game& game, Point at) const;

 private:
  /// Her pieces: the picture and where it lies from her neck, at her size 1.
  template <typename Each>
  void each_piece(Each&& each) const;

  double size_;
  double mouth_ = 0;
  double arms_ = 0;
  bool arms_rising_ = true;
  Countdown arms_held_;
  Countdown until_blink_{10};
  Countdown blink_;
};

/// The child, who lifts her hands to chatter and lowers them to listen.
class ChildFigure {
 public:
  void talk(const Game& game);
  void listen(const Game& game);
  /// `at` is between her feet. She is `dimmed` while mom speaks.
  void draw(Canvas& canvas, Point at, bool dimmed) const;

 private:
  bool hands_up_ = false;
  bool rising_ = true;
  double frame_ = 0;
};

}  // namespace pemma
