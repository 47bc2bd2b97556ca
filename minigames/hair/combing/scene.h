#pragma once

namespace Hometide::HairCombingGame {

void BuildScene();
/// For a device that cannot simulate strands.
void BuildFallbackScene();

}  // namespace Hometide::HairCombingGame
