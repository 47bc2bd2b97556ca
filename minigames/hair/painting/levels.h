#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "hair/styling/haircut.h"

namespace Hometide::HairPaintingGame {

/// A style to copy: bands of colour from the crown down.
struct FullLevel {
  Color initialHairColor;
  Hair::Haircut haircut;
  std::vector<Color> paintColors;
  std::vector<float> separators;  ///< The heights above the floor where one colour meets the next.
  float brushRadius = 0.085f;     ///< Of the paint, in metres: smaller in the later levels.
  /// Where the camera stands behind her, and the point it looks at: each level frames her from its own side.
  Vec3 cameraPosition{0, 0.94f, -2.15f};
  Vec3 cameraTarget{0, 0.94f, 0};
  /// Half the height of the band round a line that is not scored, in metres: narrower asks for a steadier
  /// hand.
  float lineMargin = 0.045f;

  /// Throws `std::invalid_argument` unless each colour has one band.
  void Validate() const;
};

/// The shape of the top of a dip-dye, as a rise above its height at each scalp angle.
struct DyeLine {
  float slant = 0;    ///< Higher on her left (scalp angle 90) than on her right.
  float curve = 0;    ///< Higher toward her face than at the back: a V down the back.
  float scallop = 0;  ///< Three waves round the back.

  float RiseAt(float angle) const;
  /// The highest rise along the path round the back, from one side of her face to the other.
  float HighestRise() const;
};

struct DipDyeLevel {
  Color hairColor;
  Hair::Haircut haircut;
  Color dyeColor;
  float dyeHeight;  ///< Where the dye ends at the back of her head, above the floor.
  bool startFromOppositeSide = false;
  float toolSpeed = 0.15f;  ///< Metres a second: slower where there is more hair to dye.
  DyeLine line;
  /// The camera goes round with the tool at this height above the floor and this far out from it.
  float cameraHeight = 0.9f;
  float cameraDistance = 1.85f;
};

/// Strands are painted in two colours.
const std::vector<FullLevel>& FullLevels();
const std::vector<FullLevel>& FullFallbackLevels();
const std::vector<DipDyeLevel>& DipDyeLevels();

}  // namespace Hometide::HairPaintingGame
