/*
 * Turns a path into a strip of quads that face the camera, with two vertices for each point that
 * is kept. `BuildRibbon` first drops points that nearly coincide, then widens each remaining one
 * sideways to the view, and `AddCap` rounds the two ends.
 */
#include "engine/render/ribbon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr int kCapSegments = 8;
constexpr float kShortestStep = 1e-5f;
/// A corner's cross-section may be this much wider than the ribbon.
constexpr float kMiterLimit = 1.6f;

// Zero when the path runs straight at the eye, where normalizing would divide by zero.
Vec3 Sideways(Vec3 along, Vec3 toEye) {
  const Vec3 side = glm::cross(along, toEye);
  return glm::length(side) > 1e-12f ? glm::normalize(side) : Vec3(0);
}

/// A half disc on the edge between two vertices, running clockwise from one to the other.
void AddCap(MeshData& mesh, uint32_t from, uint32_t to) {
  // A copy, so each added vertex keeps the normal, colour and uv of `from`.
  Vertex vertex = mesh.vertices[from];
  const Vec3 middle = (vertex.position + mesh.vertices[to].position) * 0.5f;
  const Vec3 radius = vertex.position - middle;
  uint32_t previous = from;
  for (int i = 1; i < kCapSegments; ++i) {
    const float angle = kPi * i / kCapSegments;
    // Turns the radius about the normal in steps of 22.5 degrees. The seven new vertices make a
    // fan of seven triangles around `to`.
    vertex.position = middle + radius * std::cos(angle) + glm::cross(vertex.normal, radius) * std::sin(angle);
    mesh.vertices.push_back(vertex);
    const auto added = static_cast<uint32_t>(mesh.vertices.size() - 1);
    mesh.AddTriangle(to, previous, added);
    previous = added;
  }
}

}  // namespace

MeshData BuildRibbon(std::span<const Vec3> points, const RibbonStyle& style, const Camera& camera) {
  std::vector<Vec3> path;
  std::vector<float> distances;
  for (const Vec3 point : points) {
    // Keeps every step longer than zero, so directions can be normalized and the total length can
    // divide below.
    if (!path.empty() && glm::distance(point, path.back()) < kShortestStep) continue;
    distances.push_back(path.empty() ? 0 : distances.back() + glm::distance(point, path.back()));
    path.push_back(point);
  }
  MeshData mesh;
  if (path.size() < 2) return mesh;

  const Object& eye = camera.object();
  const auto last = static_cast<uint32_t>(path.size() - 1);
  for (uint32_t i = 0; i <= last; ++i) {
    const Vec3 toEye = camera.orthographic ? -eye.Forward() : glm::normalize(eye.Position() - path[i]);
    const Vec3 before = Sideways(i > 0 ? path[i] - path[i - 1] : path[1] - path[0], toEye);
    const Vec3 after = i < last ? Sideways(path[i + 1] - path[i], toEye) : before;
    // Dividing by 1 + dot lengthens the miter so that the edges stay parallel at a bend: a right
    // angle gives 1.41. The floor of 2 / 2.56 = 0.78 caps it at 1.6; a turn of 120 degrees gets
    // 1.28 instead of 2.
    const Vec3 miter =
        (before + after) / std::max(1 + glm::dot(before, after), 2 / (kMiterLimit * kMiterLimit));
    const float t = distances[i] / distances.back();
    const Vec3 half = miter * (std::lerp(style.startWidth, style.endWidth, t) * 0.5f);
    const Color color = Lerp(style.startColor, style.endColor, t);
    mesh.vertices.push_back({.position = path[i] - half, .normal = toEye, .color = color, .uv = {t, 0}});
    mesh.vertices.push_back({.position = path[i] + half, .normal = toEye, .color = color, .uv = {t, 1}});
    if (i > 0) mesh.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  if (style.roundEnds) {
    // The end cap takes its edge in the opposite order to the start cap, so that both bulge away
    // from the strip.
    AddCap(mesh, 0, 1);
    AddCap(mesh, 2 * last + 1, 2 * last);
  }
  return mesh;
}

}  // namespace Hometide
