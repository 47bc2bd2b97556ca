#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace Hometide {

/// Every scene of the build but the start-up scene.
std::vector<SceneEntry> GameScenes();

}  // namespace Hometide
