#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Hometide::RopeGames {

/// The first of the things whose point shows nearest to the pointer, or null if none is within `pixels`.
template <class Thing, class PointOf>
Thing* NearestToPointer(const std::vector<Handle<Thing>>& things, float pixels, PointOf pointOf) {
  Thing* nearest = nullptr;
  float best = kInfinity;
  for (const auto& thing : things) {
    const float distance =
        Distance(Vec2(Camera::Main()->WorldToScreenPoint(pointOf(*thing))), Input::Position());
    if (distance > pixels || distance >= best) continue;
    best = distance;
    nearest = &*thing;
  }
  return nearest;
}

}  // namespace Hometide::RopeGames
