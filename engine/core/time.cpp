/*
 * Moves the clock on by a frame and pays the game time out in fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"

namespace Hometide {

void Clock::Advance(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  realNow += realSeconds;
  // Cut before scaling, so a long stall does not make game time jump; real time takes it in full.
  delta = std::min(realSeconds, kLongestFrame) * scale;
  now += delta;
  unstepped += delta;
}

bool Clock::NextFixedStep() {
  // With steps of 0.02, a backlog of 0.05 gives two steps and leaves 0.01, a FixedFraction of 0.5.
  // The call that returns false also ends the fixed step for Delta.
  inFixedStep = scale > 0 && unstepped + 1e-7 >= fixedDelta;
  if (inFixedStep) unstepped -= fixedDelta;
  return inFixedStep;
}

namespace Time {

float Delta() { return InFixedStep() ? FixedDelta() : PerRun<Clock>().delta; }

float RealDelta() { return PerRun<Clock>().realDelta; }

float Now() { return static_cast<float>(PerRun<Clock>().now); }

float RealNow() { return static_cast<float>(PerRun<Clock>().realNow); }

float SinceSceneLoad() { return static_cast<float>(PerRun<Clock>().now - PerRun<Clock>().sceneLoadedAt); }

int64_t FrameCount() { return PerRun<Clock>().frame; }

int64_t UnixMs() {
  // Counted from the start of the run, so it holds still within a frame.
  return PerRun<Clock>().startUnixMs + static_cast<int64_t>(PerRun<Clock>().realNow * 1000);
}

float Scale() { return PerRun<Clock>().scale; }

void SetScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0f); }

float FixedDelta() { return PerRun<Clock>().fixedDelta; }

void SetFixedDelta(float seconds) { PerRun<Clock>().fixedDelta = std::max(seconds, 1e-4f); }

bool InFixedStep() { return PerRun<Clock>().inFixedStep; }

float FixedFraction() {
  return std::clamp(static_cast<float>(PerRun<Clock>().unstepped) / FixedDelta(), 0.0f, 1.0f);
}

}  // namespace Time
}  // namespace Hometide
