#pragma once

#include "engine/core/color.h"
#include "minigames/arcade/track_puzzle/circuit.h"

namespace Hometide::Train {

struct Level {
  std::string name;  ///< Also the name of the train's run.
  Color meadow;
  Color engine;
  /// The train waits on the first three cells.
  TrackPuzzle::CircuitPlan circuit;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Train
