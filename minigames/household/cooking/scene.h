#pragma once

namespace Hometide::Cooking {

/// Each level has a scene of its own.
void BuildScene(int level);

}  // namespace Hometide::Cooking
