#pragma once

#include <vector>

#include "engine/core/color.h"
#include "hair/styling/haircut.h"

namespace Hometide::HairPaintingGame {

/// A style to copy: bands of colour from the crown down.
struct FullLevel {
  Color initialHairColor;
  Hair::Haircut haircut;
  std::vector<Color> paintColors;
  std::vector<float> separators;  ///< The heights above the floor where one colour meets the next.

  /// Throws `std::invalid_argument` unless each colour has one band.
  void Validate() const;
};

struct DipDyeLevel {
  Color hairColor;
  Hair::Haircut haircut;
  Color dyeColor;
  float dyeHeight;  ///< Where the dye ends, above the floor.
  bool startFromOppositeSide = false;
  float toolSpeed = 0.15f;  ///< Metres a second: slower where there is more hair to dye.
};

/// Strands are painted in two colours.
const std::vector<FullLevel>& FullLevels();
const std::vector<FullLevel>& FullFallbackLevels();
const std::vector<DipDyeLevel>& DipDyeLevels();

}  // namespace Hometide::HairPaintingGame
