#pragma once

#include "engine/canvas/canvas.h"

namespace Hometide {

/// Has a new canvas drawn: as an overlay, or among the scene's transparent things.
void StartDrawing(Canvas& canvas);

}  // namespace Hometide
