#pragma once

#include "engine/scene/component.h"
#include "hair/strands/hairstyle.h"

namespace Hometide::Tressora {

/// Grows its style into the `HairSimulation` on the same object, when that object is first active.
class HairDressing : public Component {
public:
  explicit HairDressing(Hairstyle style = {}) : style(std::move(style)) {}

  Hairstyle style;

protected:
  void OnCreate() override;
};

}  // namespace Hometide::Tressora
