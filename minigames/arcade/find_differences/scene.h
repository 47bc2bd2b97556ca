#pragma once

namespace Hometide::RiddleGame {

void BuildScene();

}  // namespace Hometide::RiddleGame
