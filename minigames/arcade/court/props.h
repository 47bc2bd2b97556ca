#pragma once

#include <vector>

#include "art/art.h"

// The props of both basketball games. A hoop's origin is the middle of its ring, and it faces -z.
namespace Hometide::Court {

/// Units to the metre: the throws' constants ask for a world of twice the size.
inline constexpr float kScale = 2;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kRingRadius = 0.6f;
inline constexpr Vec3 kBoardCenter{0, 0.68f, kRingRadius + 0.2f};
inline constexpr Vec3 kBoardSize{2.4f, 1.8f, 0.14f};

Art::Model Basketball(Color color, Color seams);
/// With its bracket.
Art::Model Ring();
Art::Model Backboard(Color color);

/// A toy that lies about on the court, and the upright cylinder that stops a ball rolling through it.
struct Toy {
  Art::Model model;
  Vec3 position;
  float yaw = 0;
  float scale = 1;
  Vec2 collider{0};  ///< Radius and height; none if 0.
};

/// Where a game of basketball is played.
enum class Setting { Garden, Park, Beach, Driveway, Snow };

/// What is seen round the court at a place, in metres: `Place("Garden", Scenery(...), ..., kScale)`.
Art::Model Scenery(Setting setting, int variant);

/// Carries a hoop whose ring is `height` above the ground.
Art::Model HoopStand(Color color, float height);

}  // namespace Hometide::Court
