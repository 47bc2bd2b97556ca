/*
 * Estimates how much nearby surfaces shade a vertex by sampling distance fields along its normal,
 * then blurs such values over the mesh. At only returns a value; Smooth reads and rewrites the
 * values already stored in the vertices. A radius of zero or less turns both off.
 */
#include "art/modelling/occlusion.h"

#include <algorithm>

namespace Hometide::Art {
namespace {

constexpr int kSamples = 5;
constexpr float kFalloff = 0.75f;  // weight of each sample against the one before
constexpr float kStrength = 1.1f;
constexpr float kDarkest = 0.15f;
constexpr int kSmoothingPasses = 2;

}  // namespace

Occlusion::Occlusion(const Field& subject, const std::vector<Shape>& neighbours, float radius)
    : _subject(subject), _radius(radius) {
  // Samples lie up to one radius out and look no further than their own height, so neighbours
  // beyond two radii cannot count.
  const Extent range = subject.Bounds().Grown(radius * 2);
  for (const Shape& neighbour : neighbours) {
    if (!neighbour.Bounds().Overlap(range).Empty()) _neighbours.emplace_back(neighbour);
  }
}

float Occlusion::At(const Vertex& vertex) const {
  if (_radius <= 0) return 1;
  float shade = 0, weights = 0, weight = 1;
  for (int sample = 1; sample <= kSamples; ++sample) {
    const float height = _radius * sample / kSamples;
    const Vec3 point = vertex.position + vertex.normal * height;
    float nearest = std::min(height, _subject.Distance(point));
    for (const Field& neighbour : _neighbours) {
      if (neighbour.Bounds().Distance(point) < nearest)
        nearest = std::min(nearest, neighbour.Distance(point));
    }
    // Over open flat ground nearest equals height and nothing is added; at height 0.4, a surface
    // 0.1 away adds 0.75 of the weight.
    shade += weight * Clamp01(1 - nearest / height);
    weights += weight;
    weight *= kFalloff;
  }
  return Clamp(1 - kStrength * shade / weights, kDarkest, 1);
}

void Occlusion::Smooth(Geometry& geometry) const {
  if (_radius <= 0) return;
  const std::vector<uint32_t> welded = geometry.Weld();
  std::vector<Vertex>& vertices = geometry.vertices;
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    std::vector<Vec2> sums;  // weighted value, weight
    // Starting with the vertex's own value at weight 2 keeps the divisor below above zero. Values
    // are written only after all sums are taken, so triangle order does not bias a pass.
    for (const Vertex& vertex : vertices) sums.emplace_back(vertex.occlusion * 2, 2);
    for (size_t i = 0; i < geometry.indices.size(); ++i) {
      const uint32_t a = welded[geometry.indices[i]];
      const uint32_t b = welded[geometry.indices[NextCorner(i)]];
      const float weight = Clamp01(1 - Distance(vertices[a].position, vertices[b].position) / _radius);
      sums[a] += Vec2(vertices[b].occlusion, 1) * weight;
    }
    for (size_t i = 0; i < vertices.size(); ++i)
      vertices[i].occlusion = sums[welded[i]].x / sums[welded[i]].y;
  }
}

}  // namespace Hometide::Art
