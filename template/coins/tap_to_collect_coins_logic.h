#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace Hometide {

/// Hands out a reward in bursts of coins, one for each tap.
struct TapToCollectCoinsLogic {
  static constexpr float kHintSeconds = 1.5f;  ///< Without a tap, until the hint comes back.

  Handle<Object> coinSource;
  int gainedCoins = 0;
  int requiredClicks = 1;
  float coinScaleMultiplier = 1;
  float coinsSpreadAmount = 1;
  std::function<void()> onClick = nullptr;

  static bool AnyPointerPressedThisFrame();

  /// Keep this object until the routine has ended.
  Routine Run();
};

}  // namespace Hometide
