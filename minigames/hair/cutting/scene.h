#pragma once

namespace Hometide::HairCuttingGame {

void BuildScene();
/// For a device that cannot simulate strands.
void BuildFallbackScene();

}  // namespace Hometide::HairCuttingGame
