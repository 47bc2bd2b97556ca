#pragma once

#include "engine/scene/component.h"

namespace Hometide::WaterRing {

/// The water's sound. The first one is kept, playing, across every later scene; a later copy removes itself.
class BackgroundSound : public Component {
public:
  static inline Handle<BackgroundSound> Instance;

protected:
  void OnCreate() override;
};

}  // namespace Hometide::WaterRing
