#pragma once

#include <vector>

#include "art/modelling/field.h"
#include "art/modelling/geometry.h"

namespace Hometide::Art {

/// The soft shade that a shape and its neighbours cast on that shape.
class Occlusion {
public:
  Occlusion(const Field& subject, const std::vector<Shape>& neighbours, float radius);

  /// 1 in the open, 0 in a crease.
  float At(const Vertex& vertex) const;
  /// Evens out the vertices' values among their near neighbours, across colour borders too.
  void Smooth(Geometry& geometry) const;

private:
  const Field& _subject;
  std::vector<Field> _neighbours;
  float _radius;
};

}  // namespace Hometide::Art
