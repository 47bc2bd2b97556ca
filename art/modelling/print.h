#pragma once

#include "art/modelling/artwork.h"
#include "art/modelling/shape.h"

#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// From where a picture is laid onto a shape. It turns with the shape.
enum class Mapping {
  Front,   ///< along z, reading rightly from -z
  Top,     ///< from above, the top of the picture at +z
  Around,  ///< round the y axis, the middle of the picture at -z
  Sides,   ///< on each of the six sides
};

/// A picture over the whole of a shape. It multiplies the shape's colours, so start from white.
struct Print {
  Artwork artwork;
  Mapping mapping = Mapping::Front;
  float tile = 0;  ///< the width of one repeat; 0 stretches the picture once over the shape
};

inline Print Tiled(Artwork pattern, float tile, Mapping mapping = Mapping::Sides) {
  return {std::move(pattern), mapping, tile};
}

inline Print Stretched(Artwork picture, Mapping mapping = Mapping::Front) {
  return {std::move(picture), mapping};
}

/// Gives the mesh of `shape` the texture coordinates for a print.
void MapPrint(MeshData& mesh, const Shape& shape, const Print& print);

}  // namespace Hometide::Art
