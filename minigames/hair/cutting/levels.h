#pragma once

#include <vector>

#include "engine/core/color.h"
#include "hair/styling/haircut.h"
#include "minigames/hair/common/salon.h"

namespace Hometide::HairCuttingGame {

/// The shape of the dashed line, in metres above its level. Scalp angle 0 is her face.
struct CutLine {
  float slant = 0;    ///< Higher on her left than on her right.
  float curve = 0;    ///< Lower at the back than at the sides.
  float scallop = 0;  ///< Waves round the back, as high as this above and below.
  int lobes = 3;      ///< How many of those waves go once round her head.
  float point = 0;    ///< Rises as far from the middle of her back to each side: a V.

  float RiseAt(float angle) const;
};

struct LevelData {
  Color hairColor;
  Hair::Haircut haircut;
  float cutHeight;  ///< Where the dashed line starts out, in metres above the floor, at the back.
  Color scissorsColor;
  bool startFromOppositeSide = false;
  CutLine line;
  float scissorsSpeed = 0.16f;  ///< Metres a second at most: a line with more turns is taken slower.
  /// Where the camera stands from the scissors: metres behind them along the path, above them and out
  /// from the head. Each level sees the cut from its own place.
  Vec3 cameraOffset{0, 0, 1.85f};
  Hair::LapToy toy = Hair::LapToy::None;  ///< What she holds meanwhile.
};

const std::vector<LevelData>& Levels();

}  // namespace Hometide::HairCuttingGame
