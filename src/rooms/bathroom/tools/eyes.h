#pragma once

#include "core/basics.h"

namespace pemma {

/// The eyes of the child close up. They blink by themselves, and stay shut while a tool is over them and for a
/// second after.
class Eyes {
 public:
  /// The picture's frames run from open to shut; any after the third are shut too.
  explicit Eyes(int frames) : frames_(frames) {}

  void update(const Game& game);
  /// Tells them, every frame that a tool is held, whether it is over them.
  void mind_tool(bool over_them);
  /// The tool is gone.
  void relax();

  double frame = 0;

 private:
  enum class State { open, closing, opening, squeezed, relaxing };

  State state_ = State::open;
  double waited_ = 0;
  int frames_;
};

}  // namespace pemma
