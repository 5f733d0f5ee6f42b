#pragma once

#include "core/record/record.h"
#include "ui/hud/hud.h"

namespace pemma {

/// A button that leads straight to a room, and shows the need that is met there. During the tutorial its padlock
/// and its refusal are separate: it may refuse without one.
struct Shortcut {
  using Rule = bool (*)(const Game&);

  HudButton button;
  Room room;
  Need need;
  std::string_view event;
  Rule unlocked;
  Rule tutorial_leads_there;

  void follow(Game& game) const;
};

/// Null for the three buttons that are none.
const Shortcut* shortcut_of(HudButton button);

}  // namespace pemma
