#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Throws copies of a picture up from a rectangle, over its siblings. They fall, shrink and are gone. It
/// draws nothing from the run's random numbers.
void Burst(const Object& source, const Sprite& picture);
void BurstConfetti(const Object& source);

}  // namespace Hometide
