#pragma once

#include "engine/scene/component.h"
#include "minigames/household/common/litter.h"

namespace Hometide::GarbageSeparatev2 {

using Household::GarbageType;

class Garbage : public Component {
public:
  const GarbageType garbageType;
  bool FirstTrigger = false;  ///< It has entered a box; any further one does not count.

  explicit Garbage(GarbageType type) : garbageType(type) {}
};

}  // namespace Hometide::GarbageSeparatev2
