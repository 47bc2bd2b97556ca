#pragma once

#include "minigames/household/lunchbox/levels.h"

namespace Hometide::Lunchbox {

inline constexpr float kBoxFloor = 0.3f;

/// The box with its compartments, about the middle of its foot.
Art::Model BoxBody(const Level& level);
/// The lid as it lies when closed, about its hinge.
Art::Model BoxCap(const Level& level);
Vec3 HingePosition(const Level& level);
/// Marks a place of that size as free.
Art::Model BorderLine(Vec2 size);

}  // namespace Hometide::Lunchbox
