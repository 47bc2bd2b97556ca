#pragma once

#include "art/modelling/model.h"
#include "minigames/arcade/water_rings/levels.h"

// The toy's origin is the middle of the tank's bottom.
namespace Hometide::WaterRing {

inline constexpr Vec3 kTank{4, 4.5f, 1};  ///< Its inside: barely deeper than a ring is wide.
inline constexpr float kBedSlope = 20;    ///< Degrees, down to the nozzle from both sides.
inline constexpr float kBaseHeight = 1.5f;
inline constexpr float kRingRadius = 0.35f;  ///< To the middle of its tube.
inline constexpr float kRingTube = 0.08f;
inline constexpr float kHookHeight = 0.85f;
inline constexpr float kHookRadius = 0.05f;
inline constexpr float kHookFootRadius = 0.2f;
inline constexpr Vec3 kButtonPlace{0, -0.7f, -0.85f};
inline constexpr Vec3 kFacePlace{0, kTank.y + 0.47f, -0.66f};

Art::Model ToyCase(const Level& level);
/// The painted sea, the sandy bed and the gleam on the glass.
Art::Model TankInside(const Level& level);
Art::Model ToyFace(bool delighted);
Art::Model PushButton(Color color);
/// Its origin is at its foot.
Art::Model HookPeg(Color color);
/// A sea rock about its middle, rooted in a side wall and held to the back of the tank by a stalk.
Art::Model Rock(float radius, Color color,
                float side);  ///< side: -1 grows out of the left wall, 1 the right.
/// White, to be tinted.
Art::Model Ring();
Art::Artwork RingIcon(Color color, bool ticked);

}  // namespace Hometide::WaterRing
