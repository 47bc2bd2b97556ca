#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/spline/bezier_path.h"

namespace Hometide::Dart {

/// A round scoring area, in metres from the middle of the board. Each lies on top of those before it.
struct Area {
  Vec2 center;
  float radius;
  float score;
  Color color;
  Vec2 labelOffset{0};  ///< Of its number, from its centre.
  float badge =
      0.25f;  ///< Across the round badge of a number that is off the centre; 0 prints it on the felt.
  float printed = 0.24f;  ///< Across the picture of a number printed on the felt.
};

/// A number far from its area's centre sits on a badge, unless the level prints it on a ring wide enough.
inline bool HasBadge(const Area& area) { return area.badge > 0 && Length(area.labelOffset) > 0.1f; }

enum class BoardKind { Target, Flower, Bear, Planets, Wheel };

struct Level {
  int room = 0;
  BoardKind board;
  Color bumper;  ///< The rim of a round board, and its peg.
  Color dart;
  float successScore;
  std::vector<Area> areas;  ///< The best comes last.
  BezierPath path;          ///< Of the crosshair. It goes round a closed one, and to and fro on an open one.
  float speed;              ///< Metres per second.
  float rotateSpeed = 0;    ///< Degrees per second.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Dart
