#pragma once

#include "art/modelling/shape.h"

namespace Hometide::Art {

/// A level ring round a rectangle with round corners.
Shape Piping(Vec2 size, float y, float radius, Color color, float corner);

}  // namespace Hometide::Art
