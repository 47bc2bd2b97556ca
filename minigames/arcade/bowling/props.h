#pragma once

#include "art/modelling/model.h"

namespace Hometide::ToiletPaperBowling {

inline constexpr float kBallRadius = 0.42f;
inline constexpr float kRollRadius = 0.225f;
inline constexpr float kRollHeight = 0.64f;

/// Upright about its middle, with a face toward the player.
Art::Model PaperRoll(Color wrapper);
Art::Model BowlingBall(Color color);
/// A long rug with arrows, lying at y 0 about the origin.
Art::Model Lane(Color color, Vec2 size);
/// A rolled-up towel that lies along z.
Art::Model TowelRoll(Color color, float radius, float length);

}  // namespace Hometide::ToiletPaperBowling
