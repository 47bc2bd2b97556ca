#pragma once

#include <functional>

#include "engine/core/application.h"

namespace Hometide {

/// The whole game: its scenes and its load hooks. After the splash it goes on where the player left off,
/// unless `openFirstLevel` says otherwise.
Content GameContent(std::function<void()> openFirstLevel = nullptr);

}  // namespace Hometide
