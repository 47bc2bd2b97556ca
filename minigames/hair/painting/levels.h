#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "hair/styling/haircut.h"

namespace Hometide::HairPaintingGame {

/// The shape of the lines between the colours of a full painting, as a rise above a line's height across
/// the back of her head. Both are in metres at the edge of her hair, `kHalfWidth` out from her middle.
struct BandLine {
  static constexpr float kHalfWidth = 0.25f;  ///< Metres.

  float slant = 0;  ///< Higher on her right (the camera's right, behind her) than on her left.
  float bow = 0;    ///< Higher at both sides than in the middle: a smile across her back, or a frown.

  /// `x` is across the back of her head, from her middle, in metres.
  float RiseAt(float x) const {
    const float side = x / kHalfWidth;
    return slant * side + bow * side * side;
  }

  /// At a scalp angle, on hair `radius` round.
  float RiseAtAngle(float angle, float radius) const;
};

/// A style to copy: bands of colour from the crown down.
struct FullLevel {
  Color initialHairColor;
  Hair::Haircut haircut;
  std::vector<Color> paintColors;
  std::vector<float>
      separators;              ///< The heights above the floor at her middle where one colour meets the next.
  BandLine line;               ///< Every line between two colours has this shape.
  float brushRadius = 0.085f;  ///< Of the paint, in metres: smaller in the later levels.
  /// Where the camera stands behind her, and the point it looks at: each level frames her from its own side.
  Vec3 cameraPosition{0, 0.94f, -2.15f};
  Vec3 cameraTarget{0, 0.94f, 0};
  /// Half the height of the band round a line that is not scored, in metres: narrower asks for a steadier
  /// hand.
  float lineMargin = 0.045f;

  /// Throws `std::invalid_argument` unless each colour has one band, and the lines run from the crown down
  /// without crossing.
  void Validate() const;

  /// The height of a line `x` metres across from her middle.
  float SeparatorAt(size_t line, float x) const { return separators[line] + this->line.RiseAt(x); }

  /// The colour wanted at a point of her hair, `x` across and `y` above the floor.
  int BandAt(float x, float y) const;
  /// How far, up or down, a point lies from the nearest line.
  float DistanceToLine(float x, float y) const;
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
