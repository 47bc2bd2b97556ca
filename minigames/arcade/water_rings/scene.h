#pragma once

namespace Hometide::WaterRing {

/// Each level is a scene of its own.
void BuildScene(int index);

}  // namespace Hometide::WaterRing
