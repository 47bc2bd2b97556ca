#pragma once

#include "engine/core/slot.h"
#include "kit/analytics/parameters.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// Where the kit's core calls out to its optional pieces and to the screens above it. The load hook
/// connects the tracker, and a screen subscribes itself.
struct Hooks : AutoSingleton<Hooks> {
  // For the conversion-value tracker.
  Slot<> analyticsStarted;
  Slot<LevelStatus> levelEventLogged;
  Slot<> sessionChanged;

  // For the privacy screens.
  Slot<> consentQuestionNeeded;
  Slot<> supportBannerNeeded;

  // For the tracking opt-in screens; each carries the level.
  Slot<int> optinLevelWon;
  Slot<int> optinLevelLost;
};

}  // namespace Hometide::Wexa
