#include "minigames/hair/plug_in/mommy_hands_ik.h"

#include "minigames/hair/plug_in/game_manager.h"

namespace Hometide::PlugIn {

float MommyHandsIK::GripCoordinate() const {
  return Lerp(0.9f, 1, 0.1f * static_cast<float>(GameManager::Instance->Score()));
}

}  // namespace Hometide::PlugIn
