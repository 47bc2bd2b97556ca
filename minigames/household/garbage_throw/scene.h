/*
 * Declares the one call that builds this minigame's scene.
 */
#pragma once

namespace Hometide::GarbageSeparatev2 {

void BuildScene();

}  // namespace Hometide::GarbageSeparatev2
