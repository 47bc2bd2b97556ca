/*
 * Builds triangle meshes on one vertex list and one index list, then refines them. Grids of
 * vertices are stitched into sheets, each triangle turned to face the way its normals point.
 * Refining works in passes: weld vertices by position, judge the edges not met before, make the
 * middles, let the caller settle them, and only then cut the triangles. Old vertices keep their
 * index and place, which lets verdicts and middles carry over from pass to pass.
 */
#include "art/modelling/geometry.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "art/modelling/parallel.h"

namespace Hometide::Art {
namespace {

// Stands for "no middle", so no real vertex may ever have this index.
constexpr uint32_t kUnsplit = ~0u;
constexpr size_t kEdgesPerRun = 256;  // shared between cores in runs of this many
constexpr size_t kVerticesPerRun = 256;
using Corners = std::array<uint32_t, 3>;

/// `middles[i]` halves the edge that starts at `corners[i]`.
void EmitSplit(Corners corners, Corners middles, const Geometry& geometry, std::vector<uint32_t>& out) {
  const auto splits = 3 - std::ranges::count(middles, kUnsplit);
  // With one or two halved edges, turning the corners leaves a single form to handle: the first
  // edge halved, the last one whole. Middles {none, 20, 21} on corners {10, 11, 12} become {20,
  // 21, none} on {11, 12, 10}. Rotating keeps the winding, where swapping two corners would flip
  // it.
  while (splits > 0 && splits < 3 && (middles[0] == kUnsplit || middles[2] != kUnsplit)) {
    std::ranges::rotate(corners, corners.begin() + 1);
    std::ranges::rotate(middles, middles.begin() + 1);
  }
  const auto [a, b, c] = corners;
  const auto [ab, bc, ca] = middles;
  const auto length = [&](uint32_t from, uint32_t to) {
    return glm::distance(geometry.vertices[from].position, geometry.vertices[to].position);
  };
  if (splits == 0) {
    out.insert(out.end(), {a, b, c});
  } else if (splits == 1) {
    out.insert(out.end(), {a, ab, c, ab, b, c});
  } else if (splits == 3) {
    out.insert(out.end(), {a, ab, ca, ab, b, bc, bc, c, ca, ab, bc, ca});
  } else if (length(a, bc) < length(ab, c)) {
    // Two halved edges cut off the corner at b and leave a four-sided rest, which is divided along
    // its shorter diagonal to avoid slivers.
    out.insert(out.end(), {ab, b, bc, a, ab, bc, a, bc, c});
  } else {
    out.insert(out.end(), {ab, b, bc, a, ab, c, ab, bc, c});
  }
}

}  // namespace

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const Vec3 normal = glm::mix(a.normal, b.normal, t);
  // Opposite normals can cancel out, and a vector of no length cannot be normalized, so a's normal
  // stands in.
  return {glm::mix(a.position, b.position, t),
          glm::length(normal) > 1e-4f ? glm::normalize(normal) : a.normal, Lerp(a.color, b.color, t),
          glm::mix(a.occlusion, b.occlusion, t), glm::mix(a.uv, b.uv, t)};
}

void Geometry::AddFacing(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 first = vertices[b].position - vertices[a].position;
  const Vec3 second = vertices[c].position - vertices[a].position;
  const Vec3 facing = glm::cross(first, second);
  // The cross product is twice as long as the triangle is large. Holding it against the squared
  // sides makes the test the same at any scale, and the equality also drops a triangle whose
  // corners all coincide, where both sides are 0.
  if (glm::length(facing) <= 1e-6f * (glm::dot(first, first) + glm::dot(second, second))) return;
  if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Geometry::StitchGrid(size_t columns, size_t rows) {
  // The grid has to be the last thing appended, row after row, with at least `columns * rows`
  // vertices present.
  const size_t first = vertices.size() - columns * rows;
  for (size_t row = 0; row + 1 < rows; ++row) {
    for (size_t column = 0; column + 1 < columns; ++column) {
      const uint32_t corner = first + row * columns + column;
      AddFacing(corner, corner + 1, corner + columns);
      AddFacing(corner + 1, corner + columns + 1, corner + columns);
    }
  }
}

std::vector<uint32_t> Geometry::Weld() const {
  std::vector<uint32_t> identity((vertices.size() + 2) / 3 * 3, 0);  // the library wants whole triangles
  std::iota(identity.begin(), identity.begin() + vertices.size(), 0);
  std::vector<uint32_t> first(identity.size());
  // Only the leading bytes of each vertex, its position, are compared, so two places must match
  // exactly to be welded.
  meshopt_generateShadowIndexBuffer(first.data(), identity.data(), identity.size(), vertices.data(),
                                    vertices.size(), sizeof(Vec3), sizeof(Vertex));
  first.resize(vertices.size());
  return first;
}

void Geometry::Refine(int passes, const std::function<bool(const Vertex&, const Vertex&)>& needsSplit,
                      const std::function<void(Vertex&)>& settle) {
  std::unordered_map<uint64_t, bool> verdicts;  // by welded edge, so both sides of a seam agree
  std::unordered_map<uint64_t, uint32_t> middles;
  for (int pass = 0; pass < passes; ++pass) {
    const std::vector<uint32_t> welded = Weld();
    // Judging edges and settling new vertices is most of the work, and each only reads what the pass
    // began with: so they are done side by side, each edge as it is first met.
    std::vector<std::pair<uint32_t, uint32_t>> unjudged;
    // Bytes rather than vector<bool>, whose neighbouring flags share memory and could not be
    // written from several threads.
    std::vector<uint8_t> split;
    for (size_t i = 0; i < indices.size(); ++i) {
      const uint32_t a = indices[i], b = indices[NextCorner(i)];
      if (verdicts.try_emplace(EdgeKey(welded[a], welded[b]), false).second) unjudged.emplace_back(a, b);
    }
    split.resize(unjudged.size());
    ParallelFor(unjudged.size(), kEdgesPerRun, [&](size_t i) {
      split[i] = needsSplit(vertices[unjudged[i].first], vertices[unjudged[i].second]);
    });
    for (size_t i = 0; i < unjudged.size(); ++i) {
      verdicts[EdgeKey(welded[unjudged[i].first], welded[unjudged[i].second])] = split[i] != 0;
    }

    const size_t firstNew = vertices.size();
    const auto middleOf = [&](uint32_t a, uint32_t b) {
      if (!verdicts.at(EdgeKey(welded[a], welded[b]))) return kUnsplit;
      // Keyed by the real vertices, not the welded ones: triangles that share both ends share one
      // middle, while each side of a seam gets its own, with its own colour and normal.
      const auto [middle, unmade] = middles.try_emplace(EdgeKey(a, b), vertices.size());
      if (unmade) vertices.push_back(Between(vertices[a], vertices[b], 0.5f));
      return middle->second;
    };
    std::vector<Corners> splits;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      splits.push_back({middleOf(a, b), middleOf(b, c), middleOf(c, a)});
    }
    // Settled before the split, which compares lengths through them.
    ParallelFor(vertices.size() - firstNew, kVerticesPerRun,
                [&](size_t i) { settle(vertices[firstNew + i]); });
    std::vector<uint32_t> refined;
    for (size_t i = 0; i < indices.size(); i += 3) {
      EmitSplit({indices[i], indices[i + 1], indices[i + 2]}, splits[i / 3], *this, refined);
    }
    // Any halved edge adds a triangle, so an equal count means that nothing was split and that
    // another pass would find the same.
    if (refined.size() == indices.size()) return;
    indices = std::move(refined);
  }
}

}  // namespace Hometide::Art
