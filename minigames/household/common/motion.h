#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Hometide::Household {

/// A scripted move of a tapped thing, in its parent's space.
struct Motion {
  Vec3 Rotate{0};                    ///< The Euler angles that it ends at.
  std::vector<Vec3> Positions = {};  ///< The points that it passes; without any it only turns.

  /// Replaces any motion that the object is still making.
  Tween Play(Object& object, float seconds) const;
};

}  // namespace Hometide::Household
