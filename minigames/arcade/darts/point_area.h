#pragma once

#include "engine/scene/component.h"

namespace Hometide::Dart {

/// Makes its object's collider catch darts.
class PointArea : public Component {
public:
  float Score;

  explicit PointArea(float score) : Score(score) {}
};

}  // namespace Hometide::Dart
