#pragma once

namespace Hometide::Gameboy::Racer {

void BuildScene();

}  // namespace Hometide::Gameboy::Racer
