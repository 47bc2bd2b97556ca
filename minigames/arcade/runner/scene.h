/*
 * Offers the one call that builds the runner's scene.
 */
#pragma once

namespace Hometide::Gameboy::Runner {

void BuildScene();

}  // namespace Hometide::Gameboy::Runner
