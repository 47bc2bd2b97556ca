/*
 * Leaves one rig active and sets dragging to match: Basket, with value 1, lights rigs[1] and makes
 * canDrag true.
 */
#include "minigames/household/dishwasher/camera_controller.h"

#include "minigames/household/dishwasher/game_manager.h"

namespace Hometide::Dishwasher {

void CameraController::SetVCameraActive(CameraType type) {
  GameManager::instance->canDrag = type == CameraType::Basket;
  for (size_t i = 0; i < rigs.size(); ++i) rigs[i]->SetActive(i == static_cast<size_t>(type));
}

}  // namespace Hometide::Dishwasher
