#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_data.h"

namespace Hometide::Art {

/// A mesh on the workbench.
struct Geometry : MeshData {
  /// Adds a triangle wound to agree with its vertices' normals, unless it has no area.
  void AddFacing(uint32_t a, uint32_t b, uint32_t c);
  /// Joins the latest `rows` rows of `columns` vertices into a sheet.
  void StitchGrid(size_t columns, size_t rows);

  /// For each vertex, the first one at the same place: colour borders and seams double vertices.
  std::vector<uint32_t> Weld() const;

  /// Halves the edges that `needsSplit` picks, again and again up to `passes` times, leaving no cracks.
  /// `settle` may adjust each new vertex, which starts as the mean of its edge's ends.
  void Refine(int passes, const std::function<bool(const Vertex&, const Vertex&)>& needsSplit,
              const std::function<void(Vertex&)>& settle);
};

Vertex Between(const Vertex& a, const Vertex& b, float t);

/// The place in an index list of the next corner of the same triangle.
inline size_t NextCorner(size_t i) { return i % 3 == 2 ? i - 2 : i + 1; }

/// The same for both directions of an edge.
inline uint64_t EdgeKey(uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); }

}  // namespace Hometide::Art
