/*
 * Binds the shared input and level managers to this game's own UI manager, which also keeps the
 * shot icons.
 */
#pragma once

#include "minigames/kit/pointer_relay.h"
#include "minigames/kit/scene_level_manager.h"
#include "minigames/kit/shot_icons.h"

namespace Hometide::GarbageSeparatev2 {

class UIManager : public MiniGame::SingletonBehaviour<UIManager>, public MiniGame::ShotIcons {};

using InputManager = MiniGame::InputManager<UIManager>;
using LevelManager = MiniGame::SceneLevelManager<UIManager>;

}  // namespace Hometide::GarbageSeparatev2
