#pragma once

#include "art/art.h"

namespace Hometide::Jigsaw {

inline constexpr Vec2 kPictureSize{2.6f, 1.95f};
inline constexpr float kTileThickness = 0.08f;

/// How a picture is cut into interlocking tiles. They are numbered in reading order.
struct Cut {
  int columns;
  int rows;

  int Count() const { return columns * rows; }

  Vec2 TileSize() const { return kPictureSize / Vec2(columns, rows); }

  /// From the middle of the picture, with y up.
  Vec2 CenterOf(int tile) const;
  /// Round the tile's own centre.
  Art::Outline OutlineOf(int tile) const;
};

/// A tile that lies face up and shows its share of the picture.
Object& PlaceTile(Object& parent, const Cut& cut, int tile, const Art::Artwork& picture, Vec3 position);

/// The frame round the picture, with a pale copy of it on the floor. The tiles rest on y 0.
Art::Model TrayModel(const Art::Artwork& picture, Color color);

}  // namespace Hometide::Jigsaw
