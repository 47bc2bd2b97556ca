#pragma once

#include "engine/core/color.h"
#include "minigames/arcade/track_puzzle/circuit.h"

namespace Hometide::SlotCar {

struct Level {
  std::string name;  ///< Also the name of the car's run.
  Color infield;
  Color car;
  Color kerb;
  /// The car waits on the second cell.
  TrackPuzzle::CircuitPlan circuit;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::SlotCar
