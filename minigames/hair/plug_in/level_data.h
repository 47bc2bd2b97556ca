#pragma once

#include <vector>

#include "minigames/hair/plug_in/cable_handle.h"

namespace Hometide::PlugIn {

/// A set tangle, for a level that is not whirled.
struct LevelData {
  struct CablePositionHolder {
    std::vector<Vec3> positions;  ///< Of the particles: at least two. A longer cable goes straight on.
    Vec3 handlePosition{0};
  };

  std::vector<CablePositionHolder> cablePositions;

  void ApplyTo(const std::vector<Handle<CableHandle>>& handles) const;
};

}  // namespace Hometide::PlugIn
