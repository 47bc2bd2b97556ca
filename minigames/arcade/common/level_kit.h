#pragma once

#include "engine/canvas/label.h"
#include "minigames/kit/scene_level_manager.h"
#include "minigames/kit/shot_icons.h"

// What basketball, darts, find the differences and the robot cleaner share.
namespace Hometide::Arcade {

using LevelManager = MiniGame::SceneLevelManager<struct LevelKit>;

/// The counters of the two throwing games.
class UIManager : public MiniGame::SingletonBehaviour<UIManager>, public MiniGame::ShotIcons {
public:
  Handle<Label> scoreText;

  void SetScore(std::string text) { scoreText->text = std::move(text); }
};

/// Adds the scene's settings and its level manager. Call it before anything else is built.
LevelManager& AddLevelKit();

}  // namespace Hometide::Arcade
