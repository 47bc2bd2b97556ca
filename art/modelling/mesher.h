#pragma once

#include <vector>

#include "art/modelling/shape.h"
#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// Overrides for what the mesher otherwise derives from a shape's size and finest feature.
struct Detail {
  float cell = kAuto;             ///< the sampling grid's spacing
  int triangles = 0;              ///< what simplifying aims for; 0 goes by the error alone
  float occlusionRadius = kAuto;  ///< how far creases and neighbours cast shade; 0 for none
  float longestEdge = kAuto;      ///< set it for meshes that will bend, such as skinned limbs
  float subjectSize = kAuto;      ///< the diagonal of the whole thing that this shape is part of

  void HashInto(ContentHash& hash) const;
};

/// How far shade reaches on a thing with this diagonal, unless told otherwise.
float OcclusionRadiusFor(float subjectSize);

/// Meshes a shape, with colour and occlusion in the vertices. `neighbours` only cast shade on it. Safe on
/// any thread.
MeshData BakeShape(const Shape& shape, const std::vector<Shape>& neighbours = {}, Detail detail = {});

/// The same through the disk cache.
MeshData BakeShapeCached(const Shape& shape, const std::vector<Shape>& neighbours = {}, Detail detail = {});

}  // namespace Hometide::Art
