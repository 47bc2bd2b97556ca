#pragma once

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Runner {

/// Upright and facing right, without its feet.
Art::Artwork Rabbit(Color fur, Color scarf);
Art::Artwork Foot(Color fur);
Art::Artwork FlagPole();
Art::Artwork Pennant();

}  // namespace Hometide::Gameboy::Runner
