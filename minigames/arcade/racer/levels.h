#pragma once

#include <string>
#include <vector>

#include "minigames/arcade/console/world.h"
#include "minigames/arcade/racer/props.h"

namespace Hometide::Gameboy::Racer {

/// One kind of the traffic on a level's road.
struct Vehicle {
  VehicleKind kind = VehicleKind::BubbleCar;
  Color color;
  std::string load;  ///< An emoji, for a truck.
};

struct Level {
  LandName land = LandName::Meadow;
  Color car;
  Color road;
  float speed = 200;  ///< See `Car::speed`.
  float gapMin = 3;   ///< Units between the other cars.
  float gapMax = 10;
  int number = 1;  ///< On the racing car's nose.
  std::vector<Vehicle> traffic;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Racer
