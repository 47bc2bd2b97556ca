/*
 * Builds and edits triangle meshes in place, with most operations returning the mesh for chaining.
 * Append and Transform keep the parallel arrays in step: skin is empty or has one entry per
 * vertex, and blend shapes hold one offset per vertex. Triangle order carries the facing, so
 * whatever mirrors a mesh must also reorder its indices.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

namespace Hometide {
namespace {

// Vectors too short to have a direction give the fallback instead of a division by zero.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : fallback;
}

/// Copies `source` to `offset` in `target`, which is padded with zeros up to there.
void PlaceAt(std::vector<Vec3>& target, size_t offset, const std::vector<Vec3>& source) {
  // Leaves the target alone, so that normals absent on both sides stay absent.
  if (source.empty()) return;
  target.resize(offset, Vec3(0));
  target.insert(target.end(), source.begin(), source.end());
}

}  // namespace

MeshData MeshData::Quad(Vec2 size) {
  MeshData quad;
  // The corners run clockwise as seen from -z. For the unit quad, b - a is (0, 1, 0) and c - a is
  // (1, 1, 0), whose cross product (0, 0, -1) matches the normal.
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quad.vertices.push_back({.position = Vec3((uv - 0.5f) * size, 0), .normal = {0, 0, -1}, .uv = uv});
  }
  quad.AddQuad(0, 1, 2, 3);
  return quad;
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void MeshData::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

MeshData& MeshData::Append(const MeshData& other) {
  const size_t offset = vertices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Indices shift past the vertices already here: appended to 4 vertices, index 2 becomes 6.
  for (const uint32_t index : other.indices) indices.push_back(static_cast<uint32_t>(offset) + index);

  // If only one side has a skin, the other side's vertices get the default weights, which follow
  // bone 0 fully.
  if (!skin.empty() || !other.skin.empty()) {
    skin.resize(offset);
    skin.insert(skin.end(), other.skin.begin(), other.skin.end());
    skin.resize(vertices.size());
  }
  for (const BlendShape& added : other.blendShapes) {
    auto shape = std::ranges::find(blendShapes, added.name, &BlendShape::name);
    if (shape == blendShapes.end()) shape = blendShapes.insert(shape, {added.name, {}, {}});
    PlaceAt(shape->positions, offset, added.positions);
    PlaceAt(shape->normals, offset, added.normals);
  }
  // Shapes that the other mesh lacks, or has without normals, are padded with zeros, so its
  // vertices stay still.
  for (BlendShape& shape : blendShapes) {
    shape.positions.resize(vertices.size(), Vec3(0));
    if (!shape.normals.empty()) shape.normals.resize(vertices.size(), Vec3(0));
  }
  return *this;
}

MeshData& MeshData::Append(MeshData other, const Mat4& matrix) { return Append(other.Transform(matrix)); }

MeshData& MeshData::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  const glm::mat3 forNormals = NormalMatrix(matrix);
  // Blend shapes go first, because their normals are worked out from the vertex normals before
  // those are transformed.
  for (BlendShape& shape : blendShapes) {
    for (Vec3& offset : shape.positions) offset = linear * offset;
    for (size_t i = 0; i < shape.normals.size(); ++i) {
      const Vec3 normal = vertices[i].normal;
      // Normalising is not linear, so the offset cannot be transformed alone. It becomes the
      // difference between the transformed blended normal and the transformed base normal.
      shape.normals[i] =
          UnitOr(forNormals * (normal + shape.normals[i]), normal) - UnitOr(forNormals * normal, normal);
    }
  }
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = UnitOr(forNormals * vertex.normal, vertex.normal);
  }
  // A mirroring matrix reverses the winding; swapping two corners, (0, 1, 2) to (0, 2, 1),
  // restores the front.
  if (glm::determinant(linear) < 0) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }
  return *this;
}

MeshData& MeshData::Paint(Color color) {
  for (Vertex& vertex : vertices) vertex.color = color;
  return *this;
}

MeshData& MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // The cross product's length is twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vec3 byArea = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += byArea;
  }
  // Vertices that no triangle uses, or whose sum cancels out, point up.
  for (Vertex& vertex : vertices) vertex.normal = UnitOr(vertex.normal, {0, 1, 0});
  return *this;
}

Bounds MeshData::CalculateBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  // The cofactors, unlike the inverse, survive an axis that is scaled to nothing.
  const glm::mat3 axes(matrix);
  // For a scale of 2 along x the cofactors scale by (1, 2, 2), so normal (1, 1, 0) becomes (1, 2,
  // 0), still perpendicular to the stretched surface.
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  // Cofactors carry the determinant's sign, which would turn normals inwards under a mirroring
  // matrix.
  return glm::determinant(axes) < 0 ? -cofactors : cofactors;
}

}  // namespace Hometide
