#include "app/scenes.h"

#include "minigames/household/dishwasher/scene.h"

namespace Hometide {

std::vector<SceneEntry> GameScenes() {
  return {
      {"DishwasherGame", Dishwasher::BuildScene},
  };
}

}  // namespace Hometide
