#pragma once

#include <span>
#include <string_view>

#include "engine/assets/handles.h"
#include "tutorial/narrator.h"
#include "tutorial/speech_box.h"

namespace pemma {

enum class Speaker { child, mom };

/// One spoken line of a tutorial.
struct TutorialStep {
  using Action = void (*)(Game&);

  Tutorial tutorial;
  Speaker speaker;
  Sound voice;
  /// At most two rows, with its key words between stars. A step without one shows no box and ends with its voice.
  std::string_view caption;
  Action on_start = nullptr;
  Action follow_up = nullptr;  ///< of a tutorial's last step, once it has been tapped away
  BoxAt box = BoxAt::bottom;
};

std::span<const TutorialStep> steps_of(Tutorial tutorial);

}  // namespace pemma
