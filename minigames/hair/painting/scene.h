#pragma once

namespace Hometide::HairPaintingGame {

/// Full or lower painting, as the active game is.
void BuildScene();

// For a device that cannot simulate strands.
void BuildFullFallbackScene();
void BuildDipDyeFallbackScene();

}  // namespace Hometide::HairPaintingGame
