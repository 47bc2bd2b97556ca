#pragma once

#include <cstdint>

/// The run's clock, in seconds. Game time is scaled; real time is not. Both advance once a frame.
namespace Hometide::Time {

/// Game time since the last frame; within a fixed step, the step's length.
float Delta();
float RealDelta();
float Now();
float RealNow();
float SinceSceneLoad();
int64_t FrameCount();
/// The calendar time of this frame, in milliseconds since 1970 UTC.
int64_t UnixMs();

float Scale();
void SetScale(float scale);

inline constexpr float kDefaultFixedDelta = 0.02f;
float FixedDelta();
void SetFixedDelta(float seconds);
bool InFixedStep();
/// How far the frame lies past the last fixed step, as a fraction of a step.
float FixedFraction();

}  // namespace Hometide::Time
