#pragma once

namespace Hometide::ShavingGame {

void BuildScene();

}  // namespace Hometide::ShavingGame
