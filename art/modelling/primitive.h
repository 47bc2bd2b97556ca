#pragma once

#include "art/modelling/content_hash.h"
#include "art/modelling/extent.h"
#include "art/modelling/geometry.h"

namespace Hometide::Art {

/// A leaf of a shape, in its own frame. It is both a distance field, for blending and shading, and a
/// ready mesh, for when it stands alone. Immutable.
class Primitive {
public:
  virtual ~Primitive() = default;

  virtual float Distance(Vec3 point) const = 0;

  virtual Color ColorAt(Vec3) const { return _color; }

  /// A mesh that strays from the surface by about `tolerance` at most.
  virtual Geometry Tessellate(float tolerance) const = 0;

  const Extent& Bounds() const { return _bounds; }

  /// Half its thickness where it is thinnest.
  float Feature() const { return _feature; }

  uint64_t Hash() const { return _hash.Value(); }

protected:
  Primitive(std::string_view kind, Color color) : _color(color) { _hash.AddText(kind).Add(color); }

  Color _color;
  Extent _bounds;
  float _feature = 0;
  ContentHash _hash;
};

/// Distance from a slab's rounded rim, given the distances from its side and from its face.
inline float BevelledDistance(float side, float face, float round) {
  const Vec2 corner = Vec2(side, face) + round;
  return glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - round;
}

}  // namespace Hometide::Art
