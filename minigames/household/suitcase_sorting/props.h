#pragma once

#include "art/art.h"
#include "minigames/household/suitcase_sorting/levels.h"

namespace Hometide::SuitcaseSorting {

inline constexpr float kCaseFloor = 0.42f;

/// The lower half, about the middle of its foot.
Art::Model CaseBody(const Level& level);
/// The lid as it lies when closed, about its hinge.
Art::Model CaseCap(const Level& level);
Vec3 HingePosition(const Level& level);
Color LiningColor(const Level& level);

}  // namespace Hometide::SuitcaseSorting
