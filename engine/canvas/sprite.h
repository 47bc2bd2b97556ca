#pragma once

#include <array>

#include "engine/canvas/insets.h"
#include "engine/render/texture.h"

namespace Hometide {

/// A picture for the canvas: a texture, or a part of one. A plain value; without a texture it is white.
struct Sprite {
  TextureRef texture = nullptr;
  /// In canvas units. It is given, not read from the texture, so that layout never needs the pixels.
  Vec2 size = {100, 100};
  Insets border = {};  ///< In canvas units: the rim that keeps its size when the sprite is sliced.
  Rect uv = {{0, 0}, {1, 1}};

  /// The corners along the diagonal of the nine slices, in the rectangle and in the texture.
  struct Slices {
    std::array<Vec2, 4> cuts;
    std::array<Vec2, 4> uvs;
  };

  /// A rim too large for the rectangle shrinks evenly, so that round corners stay round.
  Slices SliceOver(Rect area) const;

  bool operator==(const Sprite&) const = default;
};

}  // namespace Hometide
