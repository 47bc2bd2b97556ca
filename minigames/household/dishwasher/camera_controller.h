#pragma once

#include <array>

#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Dishwasher {

/// Switches between the game's four views.
class CameraController : public MiniGame::FirstInstance<CameraController> {
public:
  enum class CameraType { Dishwasher, Basket, DishwasherInside, CleanDishes };

  std::array<Handle<Object>, 4> rigs;  ///< By `CameraType`.

  /// Dishes can be dragged only in the basket view.
  void SetVCameraActive(CameraType type);
};

using CameraType = CameraController::CameraType;

}  // namespace Hometide::Dishwasher
