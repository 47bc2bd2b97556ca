#pragma once

#include "engine/scene/component.h"

namespace Hometide::WaterRing {

/// Keeps the first `AudioSource` of the water across scenes. It is heard only while there is a toy to play.
class BackgroundSound : public Component {
public:
  static inline Handle<BackgroundSound> Instance;

protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Hometide::WaterRing
