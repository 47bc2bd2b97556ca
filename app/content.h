#pragma once

#include "engine/core/application.h"

namespace Hometide {

/// The whole game: its scenes and its load hooks.
Content GameContent();

}  // namespace Hometide
