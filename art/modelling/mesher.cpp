/*
 * Turns a shape into a shaded mesh. A lone primitive is tessellated directly, while anything else
 * is sampled on a grid, split along colour borders and simplified. Both ways then meet: vertices
 * are settled on the surface and shaded, edges that blend badly are halved, occlusion is smoothed,
 * and tint is applied last. All sizes and tolerances are worked out beforehand from the shape, its
 * finest feature and the subject it belongs to, unless the detail overrides them.
 */
#include "art/modelling/mesher.h"

#include <meshoptimizer.h>

#include <algorithm>

#include "art/modelling/bake_cache.h"
#include "art/modelling/occlusion.h"
#include "art/modelling/parallel.h"
#include "art/modelling/primitive.h"
#include "art/modelling/surface_nets.h"

namespace Hometide::Art {
namespace {

// Shares of the subject's diagonal.
constexpr float kDirectTolerance = 0.0013f;
constexpr float kSimplifyTolerance = 0.0011f;
constexpr float kOcclusionRadius = 0.07f;

constexpr float kBorderTolerance = 0.6f;  // of the surface's: the eye is keener on a line
constexpr float kCellsPerFeature = 1.5f;
constexpr float kFewestCells = 70;  // along the shape's diagonal
constexpr float kMostCells = 220;
constexpr float kCellLimit = 500;        // even when asked for more
constexpr float kLooseSimplify = 0.01f;  // the error allowed on the way to a triangle target

// An edge is halved when blending its ends would be this wrong somewhere along it.
constexpr float kOcclusionError = 0.16f;
constexpr float kColorError = 0.035f;
constexpr float kNormalError = 0.12f;
// Each pass can halve an edge once more, so one edge ends up in at most 32 pieces.
constexpr int kRefinePasses = 5;
constexpr size_t kVerticesPerRun = 256;  // shared between cores in runs of this many

// A negative value means "not given"; 0 is a real choice, such as no occlusion at all.
float Chosen(float given, float derived) { return given < 0 ? derived : given; }

/// Drops unused vertices and orders the rest for the GPU.
void Compact(Geometry& geometry) {
  std::vector<uint32_t>& indices = geometry.indices;
  std::vector<Vertex>& vertices = geometry.vertices;
  // The triangle order has to be settled first, because the second call lays out vertices in the
  // order the triangles first use them. It also returns how many are used, and the rest are cut
  // off.
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertices.size());
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(),
                                              vertices.data(), vertices.size(), sizeof(Vertex)));
}

// Needs at least one vertex. With a triangle target the count decides, within a loose error.
// Without one the target is a mere 24 triangles, so that the error is what stops it.
void Simplify(Geometry& geometry, int triangles, float tolerance) {
  const float* positions = &geometry.vertices[0].position.x;
  const size_t count = geometry.vertices.size();
  // The library measures error relative to the mesh's extent, so the tolerance is divided by that:
  // 0.002 on a mesh of scale 2 becomes 0.001.
  const float error =
      triangles > 0 ? kLooseSimplify : tolerance / meshopt_simplifyScale(positions, count, sizeof(Vertex));
  std::vector<uint32_t> indices(geometry.indices.size());
  indices.resize(meshopt_simplify(
      indices.data(), geometry.indices.data(), indices.size(), positions, count, sizeof(Vertex),
      std::min<size_t>(std::max(triangles, 24) * 3, indices.size()), error, 0, nullptr));
  geometry.indices = std::move(indices);
  Compact(geometry);
}

class Baker {
public:
  // Shape and detail are held by reference and must outlive the baker. The members are initialized
  // in the order they are declared, which matters here: the occlusion takes the field and the
  // radius, and the radius takes the subject's size.
  Baker(const Shape& shape, const std::vector<Shape>& neighbours, const Detail& detail)
      : _shape(shape),
        _detail(detail),
        _field(shape),
        _direct(shape.Lone() != nullptr),
        _subjectSize(Chosen(detail.subjectSize, shape.Bounds().Diagonal())),
        _occlusionRadius(Chosen(detail.occlusionRadius, OcclusionRadiusFor(_subjectSize))),
        _occlusion(_field, neighbours, _occlusionRadius) {
    const float size = _field.Bounds().Diagonal();
    const float natural =
        Clamp(shape.FinestFeature() / kCellsPerFeature, size / kMostCells, size / kFewestCells);
    // A small part of a large thing needs no finer grid than the whole would get.
    const float enough = std::min(_subjectSize / kMostCells, shape.FinestFeature() / kCellsPerFeature);
    // The coarser of the two wins. A part 0.1 across with a feature of 0.01, in a subject of 1.1,
    // would get 0.1 / 70 = 0.0014 by itself, but 1.1 / 220 = 0.005 is enough for the whole. The
    // last limit holds even for a cell that was asked for.
    _cell = std::max(Chosen(detail.cell, std::max(natural, enough)), size / kCellLimit);
  }

  Geometry Bake() const {
    Geometry geometry = _direct ? Tessellate() : Sample();
    if (geometry.indices.empty()) return {};
    ParallelFor(geometry.vertices.size(), kVerticesPerRun, [&](size_t i) { Settle(geometry.vertices[i]); });
    // Expects settled vertices, since each edge is judged by how well its two ends blend.
    geometry.Refine(
        kRefinePasses, [&](const Vertex& a, const Vertex& b) { return NeedsSplit(a, b); },
        [&](Vertex& vertex) { Settle(vertex); });
    _occlusion.Smooth(geometry);
    // Tinting waits until here because refining blends the plain colours and tints them itself to
    // compare. Done earlier, the tint would be applied twice.
    for (Vertex& vertex : geometry.vertices) vertex.color = Tinted(vertex);
    Compact(geometry);
    return geometry;
  }

private:
  Geometry Tessellate() const {
    // The primitive is meshed before its matrix is applied, so the tolerance is brought into its
    // own units: a shape enlarged twofold gets half of it.
    Geometry geometry =
        _shape.Lone()->Tessellate(_subjectSize * kDirectTolerance / ScaleRange(_shape.Matrix()).y);
    geometry.Transform(_shape.Matrix());
    return geometry;
  }

  Geometry Sample() const {
    Geometry geometry = SurfaceNets(_field, _cell);
    if (geometry.indices.empty()) return geometry;
    // Borders are noted while the mesh is still fine, since simplifying may pull them out of line,
    // and are put back afterwards to a tighter tolerance.
    const std::vector<Vec3> borders = SplitByColor(geometry, _field);
    const float tolerance =
        std::min(_subjectSize * kSimplifyTolerance, std::max(_shape.FinestFeature() * 0.15f, _cell * 0.1f));
    Simplify(geometry, _detail.triangles, tolerance);
    RestoreBorders(geometry, borders, tolerance * kBorderTolerance);
    return geometry;
  }

  /// Puts a vertex on the true surface and shades it.
  void Settle(Vertex& vertex) const {
    if (!_direct) {
      // The order counts: the normal is taken at the snapped place, and the occlusion below from
      // both. A direct mesh skips this, as its vertices come from the primitive itself. Only the
      // given vertex is written, so many can be settled at once.
      vertex.position = _field.Snap(vertex.position, _cell);
      vertex.normal = _field.Normal(vertex.position, _cell * 0.7f);
    }
    vertex.occlusion = _occlusion.At(vertex);
  }

  Color Tinted(const Vertex& vertex) const { return _field.Tint(vertex.position, vertex.color); }

  bool NeedsSplit(const Vertex& a, const Vertex& b) const {
    const float length = Distance(a.position, b.position);
    if (_detail.longestEdge > 0 && length > _detail.longestEdge) return true;
    // Short edges are passed over before the costly sampling, which also keeps refinement from
    // going on without end in a crease.
    const bool shadeCanShow =
        _occlusionRadius > 0 && length > std::max(_occlusionRadius, OcclusionRadiusFor(_subjectSize)) * 1.3f;
    const bool formCanShow = !_direct && length > std::max(_cell * 3, _subjectSize * 0.025f);
    if (!shadeCanShow && !formCanShow) return false;

    for (float t : {0.5f, 0.25f, 0.75f}) {
      const Vertex blended = Between(a, b, t);
      Vertex truth = blended;
      Settle(truth);
      if (shadeCanShow && std::abs(truth.occlusion - blended.occlusion) > kOcclusionError) return true;
      if (!formCanShow) continue;
      // Skipped when a triangle target is set, so that curvature alone does not add to the count.
      // The limit equals an angle of about 7 degrees between the normals.
      if (t == 0.5f && _detail.triangles == 0 && Distance(truth.normal, blended.normal) > kNormalError)
        return true;
      // Compares tinted colours, so a pattern finer than the edge shows up even where the plain
      // colours agree.
      if (glm::length((Tinted(truth) - Lerp(Tinted(a), Tinted(b), t)).ToVec4()) > kColorError) return true;
    }
    return false;
  }

  const Shape& _shape;
  const Detail& _detail;
  Field _field;
  bool _direct;
  float _subjectSize;
  float _occlusionRadius;
  Occlusion _occlusion;
  float _cell;
};

}  // namespace

float OcclusionRadiusFor(float subjectSize) { return subjectSize * kOcclusionRadius; }

// This feeds the cache key: a setting left out here would let a mesh baked with another value be
// reused.
void Detail::HashInto(ContentHash& hash) const {
  hash.Add(cell, triangles, occlusionRadius, longestEdge, subjectSize);
}

MeshData BakeShape(const Shape& shape, const std::vector<Shape>& neighbours, Detail detail) {
  // Without any extent the grid spacing would come out as 0.
  if (shape.Bounds().Diagonal() <= 0) return {};
  return Baker(shape, neighbours, detail).Bake();
}

MeshData BakeShapeCached(const Shape& shape, const std::vector<Shape>& neighbours, Detail detail) {
  ContentHash hash;
  shape.HashInto(hash);
  detail.HashInto(hash);
  // Neighbours change the shading and therefore belong in the key too.
  for (const Shape& neighbour : neighbours) neighbour.HashInto(hash);
  return CachedBake(hash.Value(), [&] { return BakeShape(shape, neighbours, detail); });
}

}  // namespace Hometide::Art
