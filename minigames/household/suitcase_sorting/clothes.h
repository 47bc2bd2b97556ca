#pragma once

#include "art/art.h"
#include "minigames/household/suitcase_sorting/levels.h"

namespace Hometide::SuitcaseSorting {

/// A piece of clothing that lies on y 0 with its top to +z.
struct Garment {
  std::string name;  ///< No name holds another, so that a piece lights only its own places.
  Vec2i cells;
  std::vector<Art::Outline> outlines;  ///< Seen from above.
  Art::Model model;

  /// Its shape as a flat patch.
  Art::Model Silhouette(Color color) const;
};

Garment MakeGarment(ItemTypes type, Color color);

}  // namespace Hometide::SuitcaseSorting
