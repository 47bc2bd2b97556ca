#pragma once

#include "minigames/arcade/flappy/levels.h"

namespace Hometide::Gameboy::Flappy {

/// Facing right, without its wing.
Art::Artwork Bird(Color color, const std::string& hat);
/// Its shoulder is at the right.
Art::Artwork Wing(Color color);
/// Standing, with its tip at the top of the picture.
Art::Artwork Column(ColumnKind kind, Color color);
/// A strip of tufts and flowers for the foreground.
Art::Artwork Verge(const Land& land);

}  // namespace Hometide::Gameboy::Flappy
