#pragma once

#include "art/art.h"
#include "engine/canvas/sprite.h"
#include "minigames/arcade/darts/levels.h"

namespace Hometide::Dart {

/// How far the face of the `index`th area stands out from the back of the board.
float AreaDepth(size_t index);

/// Hangs from a peg, with its numbers; its back is at z 0.
Art::Model Board(const Level& level);
/// The numbers of its areas, in the board's own frame. They are apart from it so that they can be drawn
/// over the darts that stick in them.
Art::Model BoardNumbers(const Level& level);
/// A soft shadow that it casts on the wall behind it.
Art::Model WallShadow(const Level& level);
/// Its tip is at the origin and points along +z.
Art::Model DartModel(Color color);
Sprite DartIcon(Color color);
Art::Model Crosshair();
/// Points down at the origin.
Art::Model HintArrow();

}  // namespace Hometide::Dart
