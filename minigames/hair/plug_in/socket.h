#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace Hometide::PlugIn {

/// The power strip.
class Socket : public Component {
public:
  std::vector<Handle<Object>> slots;  ///< From left to right.
  Handle<Object> rocker;              ///< The switch.
  Vec3 switchOnRotation{0};
  Handle<Object> switchLight;  ///< Inactive until the switch is on.

  void EnableSwitch() {
    TweenLocalRotate(rocker, switchOnRotation, 0.5f).OnComplete([light = switchLight] {
      light->SetActive(true);
    });
  }
};

}  // namespace Hometide::PlugIn
