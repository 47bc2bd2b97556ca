#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "hair/styling/haircut.h"
#include "minigames/hair/common/salon.h"

namespace Hometide::HairCombingGame {

struct LevelData {
  Color hairColor;
  Hair::Haircut haircut;
  float hairShuffleAmount;  ///< Each rest position is scaled by up to this much more or less.
  Color combColor;
  bool startFromOppositeSide = false;
  /// Where the comb sets in, as a scalp angle: behind her ear, so that the comb never crosses her face.
  float startAngle = 255;
  float combSpeed = 0.15f;  ///< Metres a second along its path.
  /// Where the camera stands from the comb: metres behind it along the path, above it and out from the
  /// head. Each level watches from its own place.
  Vec3 cameraOffset{0.3f, 0.25f, 1.85f};
  float pathHeight = 0.92f;               ///< Of the comb's path round her head, in metres above the floor.
  Hair::LapToy toy = Hair::LapToy::None;  ///< What she holds meanwhile.
  /// Degrees round her scalp of each clump that tangled strands gather into: wide soft swathes at first,
  /// tight tufts later.
  float clumpDegrees = 14;
  /// Where the locks of the mesh hair are tangled, along the comb's path from its start: '#' for a stretch
  /// that is, any other mark for one that is not. The strands are tangled all over.
  std::string_view tangles = "#";

  /// Whether the locks at this share of the way along the comb's path are tangled.
  bool TangledAt(float share) const;

  /// Where the comb stops on her other side, as far from her face: behind that ear, clear of her cheek.
  static constexpr float kEndAngle = 95;

  /// The scalp angles of the start and the end of the path; an opposite level runs it from the end.
  Vec2 Arc() const;
};

const std::vector<LevelData>& Levels();

}  // namespace Hometide::HairCombingGame
