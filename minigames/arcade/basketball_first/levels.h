#pragma once

#include <optional>
#include <vector>

#include "art/stage.h"
#include "minigames/arcade/court/props.h"

namespace Hometide::Basketball {

enum class Ground { Asphalt, Stone, SolidColor, Sand, Snow };

/// The wall that carries the hoop.
enum class Facade {
  Garage,     ///< A gable with a roller door.
  BeachHut,   ///< Striped boards, a door and a round window.
  Shed,       ///< Planks, a door and a window with a flower box.
  BrickWall,  ///< A school yard's wall with a painted rainbow.
};

struct Level {
  int variant = 0;  ///< Of the garden, the garage, the toys on the drive and the outfits.
  Ground ground;
  bool garageOpen;
  Art::View view;
  Vec2 ring;  ///< The middle of the ring on the garage's front, across and up.
  Vec3 father;
  std::optional<Vec3> girl = {};
  int tower = 0;  ///< Toy blocks stacked under the father's throw.
  Skybox sky = {};
  Facade facade = Facade::Garage;
  Court::Setting setting = Court::Setting::Garden;  ///< Behind the players.
  bool snowy = false;                               ///< Snow on the roof.
  int outfit = -1;                                  ///< If not the variant's.
  float backdropShift = 0;                          ///< Of the place behind the players, across the view.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Basketball
