#include "minigames/arcade/common/level_kit.h"

#include "engine/scene/object.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Arcade {

LevelManager& AddLevelKit() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  return NewObject("LevelManager")
      .Add<LevelManager>(
          MiniGame::ResultTiming{.beforeCelebration = 0.4f, .afterCelebration = 0.5f, .beforeFailure = 0.5f});
}

}  // namespace Hometide::Arcade
