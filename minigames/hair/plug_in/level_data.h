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

  /// Records the cables as they lie now.
  void ReadFrom(const std::vector<Handle<CableHandle>>& handles);
  /// Throws `std::invalid_argument` if a cable has too few positions.
  void Validate() const;
  void ApplyTo(const std::vector<Handle<CableHandle>>& handles) const;
};

}  // namespace Hometide::PlugIn
