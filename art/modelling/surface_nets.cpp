/*
 * Turns a distance field into a triangle mesh and gives the colours on it sharp borders.
 * `SurfaceNets` samples the field on a grid, puts a vertex in each crossed cell and joins the
 * vertices with quads. `SplitByColor` colours those vertices, cuts the triangles where the colour
 * changes and returns the points on the cuts. `RestoreBorders` takes these points again once the
 * mesh has been simplified, so the caller must keep them in between.
 */
#include "art/modelling/surface_nets.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "art/modelling/content_hash.h"
#include "art/modelling/parallel.h"

namespace Hometide::Art {
namespace {

using Cell = glm::ivec3;

constexpr int kBlock = 4;         // cells along a block, the unit in which empty space is skipped
// A block's corners are 2 * sqrt(3), about 3.5 cells, from its middle. With the surface 5 cells
// away none of them can change sign, provided that the field does not overstate its distances.
constexpr float kNearBlock = 5;   // cells from a block's middle within which the surface may touch it
// Each halves the error, so 7 leave the border within 1/256 of the edge's length.
constexpr int kBorderSearch = 7;  // halvings of an edge to find where its colour changes
constexpr int kBorderPasses = 3;
constexpr size_t kBlocksPerRun = 64;  // shared between cores in runs of this many

// `to` itself is left out, and x runs fastest, as in the grid's index.
template <class Visit>
void ForEachCell(Cell from, Cell to, int step, Visit visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(Cell(x, y, z));
    }
  }
}

// Bit 0 is x, bit 1 is y and bit 2 is z: corner 5 is (1, 0, 1), and `1 << axis` is one step along
// that axis.
Cell CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

/// The mean of the points where the surface crosses a cell's edges, in the cell's own units.
std::optional<Vec3> CellVertex(const std::array<float, 8>& distances) {
  const auto inside = std::ranges::count_if(distances, [](float distance) { return distance < 0; });
  if (inside == 0 || inside == 8) return std::nullopt;
  // The w of the sum counts the crossings. It can't be zero below, since corners of both signs are
  // present.
  Vec4 sum(0);
  for (int corner = 0; corner < 8; ++corner) {
    for (int axis = 0; axis < 3; ++axis) {
      const float from = distances[corner];
      // If the corner has this bit already, both ends are the same corner and the next line skips
      // it, so each of the 12 edges counts once.
      const float to = distances[corner | 1 << axis];
      if ((from < 0) == (to < 0)) continue;
      Vec4 crossing(CornerOffset(corner), 1);
      // From -1 to 3 the crossing is at -1 / -4 = 0.25. The signs differ, so the divisor is never
      // zero.
      crossing[axis] = from / (from - to);
      sum += crossing;
    }
  }
  return Vec3(sum) / sum.w;
}

/// The edges that only one triangle uses: on a closed surface, the two sides of each colour border.
std::vector<std::pair<uint32_t, uint32_t>> OpenEdges(const Geometry& geometry) {
  const std::vector<uint32_t>& indices = geometry.indices;
  std::unordered_map<uint64_t, int> uses;
  for (size_t i = 0; i < indices.size(); ++i) ++uses[EdgeKey(indices[i], indices[NextCorner(i)])];
  std::vector<std::pair<uint32_t, uint32_t>> open;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (uses[EdgeKey(indices[i], indices[NextCorner(i)])] == 1)
      open.emplace_back(indices[i], indices[NextCorner(i)]);
  }
  return open;
}

// Cuts triangles one at a time. New vertices go straight into the geometry, but the new triangles
// gather in `indices`, because the caller is still reading the old ones. `_borders` remembers each
// cut edge, so that the triangles on both sides of it share the same cut.
class BorderCutter {
public:
  BorderCutter(Geometry& geometry, const Field& field) : _geometry(geometry), _field(field) {}

  void Cut(uint32_t a, uint32_t b, uint32_t c) {
    if (Same(a, b) && Same(b, c)) return Emit({a, b, c});
    if (Same(a, b)) return CutCorner(c, a, b);
    if (Same(b, c)) return CutCorner(a, b, c);
    // The calls above turn the triangle without flipping it, which keeps its winding.
    if (Same(c, a)) return CutCorner(b, c, a);
    const Vec3 middle = (At(Border(a, b)) + At(Border(b, c)) + At(Border(c, a))) / 3.0f;
    // All three colours differ. Each corner gets a quad out to the middle, with a middle vertex in
    // its own colour, six triangles in all.
    for (const auto& [tip, next, previous] : {std::array{a, b, c}, {b, c, a}, {c, a, b}}) {
      const uint32_t hub = AddVertex(middle, tip);
      Emit({tip, Border(tip, next), hub, tip, hub, Border(tip, previous)});
    }
  }

  std::vector<uint32_t> indices;
  std::vector<Vec3> borderPoints;

private:
  Vec3 At(uint32_t vertex) const { return _geometry.vertices[vertex].position; }

  bool Same(uint32_t a, uint32_t b) const {
    return _geometry.vertices[a].color == _geometry.vertices[b].color;
  }

  void Emit(std::initializer_list<uint32_t> corners) { indices.insert(indices.end(), corners); }

  void CutCorner(uint32_t tip, uint32_t b, uint32_t c) {
    Emit({tip, Border(tip, b), Border(tip, c)});
    Emit({Border(b, tip), b, c, Border(b, tip), c, Border(c, tip)});
  }

  uint32_t AddVertex(Vec3 position, uint32_t coloredLike) {
    _geometry.vertices.push_back({.position = position, .color = _geometry.vertices[coloredLike].color});
    return _geometry.vertices.size() - 1;
  }

  /// The vertex where the colour of `from` ends on the way to `to`.
  uint32_t Border(uint32_t from, uint32_t to) {
    // An edge stores the index of the first of its two border vertices, so nothing may add a
    // vertex before both are made below. With 100 vertices, edge 3-8 gets 100 in the colour of 3
    // and 101 in that of 8: `Border(3, 8)` is 100 and `Border(8, 3)` is 101.
    const auto [entry, unmade] = _borders.try_emplace(EdgeKey(from, to), _geometry.vertices.size());
    if (unmade) {
      const auto [low, high] = std::minmax(from, to);
      // With the change at 0.3, t goes 0.5, 0.25, 0.375, 0.3125 and so on to 0.3008. Another
      // colour in between counts as the far side.
      float t = 0.5f;
      for (int i = 0; i < kBorderSearch; ++i) {
        const bool before = _field.BaseColor(glm::mix(At(low), At(high), t)) == _geometry.vertices[low].color;
        t += (before ? 0.25f : -0.25f) / float(1 << i);
      }
      const Vec3 position = glm::mix(At(low), At(high), t);
      borderPoints.push_back(position);
      AddVertex(position, low);
      AddVertex(position, high);
    }
    return entry->second + (from > to);
  }

  Geometry& _geometry;
  const Field& _field;
  std::unordered_map<uint64_t, uint32_t> _borders;
};

}  // namespace

Geometry SurfaceNets(const Field& field, float cell) {
  // The odd margin keeps flat faces at round coordinates off the grid's planes.
  const Extent region = field.Bounds().Grown(cell * 2.37f);
  // Rounds up to whole blocks, always with some room: 21.6 cells become 24, and exactly 20 become
  // 24 too.
  const Cell count = (Cell(region.Size() / cell) / kBlock + 1) * kBlock;
  const auto index = [&](Cell at) { return (size_t(at.z) * count.y + at.y) * count.x + at.x; };
  const auto place = [&](Vec3 at) { return region.min + at * cell; };

  // Sampling the field is most of the work, and each block fills only its own cells.
  std::vector<Cell> blocks;
  ForEachCell(Cell(0), count, kBlock, [&](Cell block) { blocks.push_back(block); });
  std::vector<float> distances(size_t(count.x) * count.y * count.z);
  // Bytes, not `bool`: a `std::vector<bool>` packs its elements together, and cores writing
  // neighbours would race.
  std::vector<uint8_t> isNear(blocks.size());
  ParallelFor(blocks.size(), kBlocksPerRun, [&](size_t i) {
    const Cell block = blocks[i];
    const float middle = field.Distance(place(Vec3(block) + kBlock / 2.0f));
    const bool near = std::abs(middle) < kNearBlock * cell;
    isNear[i] = near;
    // A far block is filled with its middle's distance, so that cells next door that read its
    // corners still get the right sign.
    ForEachCell(block, block + kBlock, 1,
                [&](Cell at) { distances[index(at)] = near ? field.Distance(place(at)) : middle; });
  });
  // Gathered in grid order after the parallel part, so the numbering of the vertices does not
  // depend on timing.
  std::vector<Cell> nearBlocks;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (isNear[i]) nearBlocks.push_back(blocks[i]);
  }

  Geometry geometry;
  std::vector<uint32_t> vertexIn(distances.size(), ~0u);
  std::vector<Cell> crossed;
  for (Cell block : nearBlocks) {
    // The grid's last layer starts no cells, because their far corners would be outside it.
    ForEachCell(block, glm::min(block + kBlock, count - 1), 1, [&](Cell at) {
      std::array<float, 8> corners;
      for (int corner = 0; corner < 8; ++corner)
        corners[corner] = distances[index(at + CornerOffset(corner))];
      const std::optional<Vec3> vertex = CellVertex(corners);
      if (!vertex) return;
      vertexIn[index(at)] = geometry.vertices.size();
      geometry.vertices.push_back({place(Vec3(at) + *vertex)});
      // The quads below look one cell back along two axes, which must exist.
      if (at.x > 0 && at.y > 0 && at.z > 0) crossed.push_back(at);
    });
  }

  // Each grid edge that the surface crosses gets a quad between the four cells round it.
  for (Cell at : crossed) {
    const bool inside = distances[index(at)] < 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (inside == (distances[index(at + CornerOffset(1 << axis))] < 0)) continue;
      // The edge's direction through the surface decides which axis comes first, and so which way
      // the quad faces. Along x, going out takes u = y and v = z; going in swaps them.
      const Cell u = CornerOffset(1 << (axis + (inside ? 1 : 2)) % 3);
      const Cell v = CornerOffset(1 << (axis + (inside ? 2 : 1)) % 3);
      const std::array quad{vertexIn[index(at)], vertexIn[index(at - u)], vertexIn[index(at - u - v)],
                            vertexIn[index(at - v)]};
      // A neighbour in a skipped block has no vertex, and ~0 must not get into the indices.
      if (std::ranges::count(quad, ~0u) > 0) continue;
      for (int corner : {0, 1, 2, 0, 2, 3}) geometry.indices.push_back(quad[corner]);
    }
  }
  return geometry;
}

std::vector<Vec3> SplitByColor(Geometry& geometry, const Field& field) {
  for (Vertex& vertex : geometry.vertices) vertex.color = field.BaseColor(vertex.position);
  BorderCutter cutter(geometry, field);
  const std::vector<uint32_t>& indices = geometry.indices;
  // `Cut` appends vertices and leaves the old indices alone, so the loop's reference and length
  // hold until the new list replaces them.
  for (size_t i = 0; i < indices.size(); i += 3) cutter.Cut(indices[i], indices[i + 1], indices[i + 2]);
  geometry.indices = std::move(cutter.indices);
  return std::move(cutter.borderPoints);
}

void RestoreBorders(Geometry& geometry, const std::vector<Vec3>& borderPoints, float tolerance) {
  const auto keyOf = [](Vec3 point) { return ContentHash().Add(point).Value(); };
  const auto middleOf = [](const Vertex& a, const Vertex& b) { return Between(a, b, 0.5f).position; };
  // Each pass can bend the halves that the last one made. The check for empty matters, as
  // `std::ranges::min` needs at least one point.
  for (int pass = 0; pass < kBorderPasses && !borderPoints.empty(); ++pass) {
    std::unordered_map<uint64_t, Vec3> targets;  // by the middle of the edge that is to bend
    for (const auto& [from, to] : OpenEdges(geometry)) {
      const Vertex& a = geometry.vertices[from];
      const Vertex& b = geometry.vertices[to];
      const Vec3 middle = middleOf(a, b);
      const Vec3 nearest =
          std::ranges::min(borderPoints, {}, [&](Vec3 point) { return Distance(point, middle); });
      const Vec3 edge = b.position - a.position;
      // Only the sideways part counts as straying. The limit below skips points near the edge's
      // ends: on an edge of length 10, a point 1 aside and 2 along is 2.2 from the middle and
      // bends it, but one 4 along is beyond 3.
      const bool strays = Length(ProjectOnPlane(nearest - middle, edge)) > tolerance;
      if (strays && Distance(nearest, middle) < Length(edge) * 0.3f) targets[keyOf(middle)] = nearest;
    }
    // The middle is matched by its exact hash, so `middleOf` must agree to the bit with where
    // `Refine` puts the new vertex. Equal edges on both sides of a border get the same target,
    // which keeps the seam shut.
    geometry.Refine(
        1, [&](const Vertex& a, const Vertex& b) { return targets.contains(keyOf(middleOf(a, b))); },
        [&](Vertex& vertex) {
          if (const auto target = targets.find(keyOf(vertex.position)); target != targets.end())
            vertex.position = target->second;
        });
  }
}

}  // namespace Hometide::Art
