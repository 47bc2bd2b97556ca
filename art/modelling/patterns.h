#pragma once

#include "art/modelling/artwork.h"

// Square artworks that repeat without a seam. Put one on a shape with `Tiled`.
namespace Hometide::Art {

/// One upright stripe of each colour; `share` is the second colour's part of the width.
Artwork Stripes(Color first, Color second, float share = 0.5f);
/// Level stripes.
Artwork Bands(Color first, Color second, float share = 0.5f);
/// Two by two squares.
Artwork Checks(Color first, Color second);
/// Crossing bands of `color` over cream, square to the edges or on the diagonal.
Artwork Gingham(Color color, bool diagonal = true);
/// Two staggered dots; `radius` is a share of the tile.
Artwork Dots(Color background, Color dot, float radius = 0.11f);
/// Two staggered copies of a motif, whose size is a share of the tile: `Motifs(kSky, StarOutline(.15f),
/// kWhite)`.
Artwork Motifs(Color background, const Outline& motif, Color color);
/// Two by two wall tiles with round corners.
Artwork Tiles(Color tile, Color grout);
/// Four rows of bricks.
Artwork Bricks(Color brick, Color mortar);
/// Four level boards with a faint grain.
Artwork Planks(Color wood);
/// A lawn with tufts.
Artwork Grass(Color color);

}  // namespace Hometide::Art
