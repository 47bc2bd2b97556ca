#pragma once

#include "engine/scene/component.h"

namespace Hometide::Tressora {

/// Swells and thins the strands of the `HairRenderer` on its object, which needs `updateMaterial`.
class DemoDynamicMaterial : public Component {
public:
  float speed = 0;  ///< Radians of the swing a second.
  float min = 0;    ///< Width at the root.
  float max = 0;

protected:
  void OnFrame() override;
};

/// Takes the `HairSimulation` on its object from limp to stiff and back.
class DemoDynamicSimulation : public Component {
public:
  float speed = 0;  ///< Radians of the swing a second.

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Tressora
