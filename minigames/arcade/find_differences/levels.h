#pragma once

#include <optional>
#include <vector>

#include "art/modelling/artwork.h"

namespace Hometide::RiddleGame {

inline constexpr Vec2 kPictureSize{720, 480};  ///< Pixels.

/// Something in the picture, placed in pixels from its top left.
struct Figure {
  Vec2 center;
  float size;
  Art::Artwork look;
  std::optional<Art::Artwork> otherLook = {};  ///< In the second picture, if it is one of the differences.
};

struct Level {
  int room = 0;         ///< The colours of the wall and the frames.
  std::string scenery;  ///< SVG elements.
  std::vector<Figure> figures;

  Art::Artwork Picture(bool second) const;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::RiddleGame
