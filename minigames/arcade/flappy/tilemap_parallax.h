#pragma once

#include "engine/scene/object.h"

namespace Hometide::Gameboy {

/// Slides its object against the camera's travel, so that it seems nearer than the rest.
class TilemapParallax : public Component {
public:
  float scrollSpeed = 0.3f;  ///< A share of the camera's speed.
  Handle<Object> cam;

protected:
  void OnFrame() override {
    object().SetPosition(WithX(object().Position(), -scrollSpeed * cam->Position().x));
  }
};

}  // namespace Hometide::Gameboy
