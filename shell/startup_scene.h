#pragma once

#include <functional>

namespace Hometide {

/// The splash: the family under the game's name, and the `Bootstrap` that leads on from it.
void BuildStartupScene(std::function<void()> openFirstLevel);

}  // namespace Hometide
