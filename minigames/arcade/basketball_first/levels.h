#pragma once

#include <optional>
#include <vector>

#include "art/stage.h"

namespace Hometide::Basketball {

enum class Ground { Asphalt, Stone, SolidColor };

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
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Basketball
