#pragma once

#include "art/modelling/model.h"

namespace Hometide::Demo {

inline constexpr float kBumperRadius = 0.75f;

/// A round bumper that faces +z. Its first part is white and takes the skin; its origin is its middle.
Art::Model Bumper();
Art::Model Platform(float radius);
Art::Model Sea();

// Hats, with their origins on the bumper's crown.
Art::Model Crown();
Art::Model TopHat();
Art::Model Cap();
Art::Model HairBow();
Art::Model Blossom();

}  // namespace Hometide::Demo
