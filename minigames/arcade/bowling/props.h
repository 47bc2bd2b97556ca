#pragma once

#include "art/modelling/model.h"
#include "engine/canvas/sprite.h"

namespace Hometide::ToiletPaperBowling {

inline constexpr float kBallRadius = 0.42f;
inline constexpr float kRollRadius = 0.225f;
inline constexpr float kRollHeight = 0.64f;

/// Upright about its middle, with a face toward the player.
Art::Model PaperRoll(Color wrapper);
/// A pack of four rolls, still in its wrap, standing on y 0 with its label toward the player.
Art::Model RollPack(Color wrapper);
Art::Model BowlingBall(Color color);
/// The ball as a flat icon, for the row of tries.
Sprite BallIcon(Color color);

enum class RugWeave {
  Runner,  ///< a hallway runner with a border, a fringe and a row of aiming arrows
  BathMat  ///< a long fluffy mat with round corners and dots
};

/// A rug along z with its top at y 0 about the origin, and aiming arrows before its middle.
Art::Model LaneRug(RugWeave weave, Color ground, Color trim, Vec2 size);
/// A rolled-up towel that lies along z.
Art::Model TowelRoll(Color color, float radius, float length);
/// A long round cushion that lies along x on y 0, to stop the ball at the end of the lane.
Art::Model Bolster(Color color, Color band, float radius, float length);
/// A round floor cushion whose seat is at `height`.
Art::Model Pouf(Color color, float radius, float height);

}  // namespace Hometide::ToiletPaperBowling
