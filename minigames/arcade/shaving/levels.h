#pragma once

#include <vector>

#include "art/family/look.h"
#include "engine/core/color.h"

namespace Hometide::ShavingGame {

enum class Tool { Razor, Trimmer, Shaver };

/// A part of the face as seen from the front, in head units: x is the distance from the middle line, the
/// nose ends at y -0.37 and the chin at -1.08.
using FaceRegion = bool (*)(Vec2 point);

struct Level {
  int room = 0;  ///< The variant of the bathroom and of the father's clothes.
  Color hair;
  Tool tool = Tool::Razor;
  Color toolColor;
  FaceRegion grown;  ///< The beard at the start.
  FaceRegion style;  ///< What is to be left of it.
  Art::HairStyle hairStyle = Art::HairStyle::Short;
};

const std::vector<Level>& Levels();

/// Wherever a beard can grow.
bool FullBeard(Vec2 point);

}  // namespace Hometide::ShavingGame
