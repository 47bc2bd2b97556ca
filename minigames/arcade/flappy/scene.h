/*
 * Offers the one call that sets up the flying game.
 */
#pragma once

namespace Hometide::Gameboy::Flappy {

void BuildScene();

}  // namespace Hometide::Gameboy::Flappy
