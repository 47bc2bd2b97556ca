#pragma once

#include "engine/core/time.h"

namespace Hometide {

/// The state behind `Time`. Only the application, its window and the scene loader write it.
struct Clock {
  /// A longer frame slows the game down rather than making it jump.
  static constexpr float kLongestFrame = 1.0f / 3;

  double now = 0;
  double realNow = 0;
  double sceneLoadedAt = 0;
  double unstepped = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float fixedDelta = Time::kDefaultFixedDelta;
  bool inFixedStep = false;
  int64_t frame = 0;
  int64_t startUnixMs = 0;

  void Advance(float realSeconds);
  /// Enters the next fixed step if one is due, and otherwise leaves the last.
  bool NextFixedStep();
};

}  // namespace Hometide
