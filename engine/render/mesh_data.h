#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace Hometide {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color = kWhite;  ///< sRGB.
  float occlusion = 1;   ///< Share of the ambient light that arrives: 1 in the open, 0 in a crease.
  Vec2 uv{0};
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// Offsets from the mesh's vertices at full weight, one for each vertex.
struct BlendShape {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  ///< May be empty.
};

/// Triangles as plain data. The front of triangle (a, b, c) is where cross(b - a, c - a) points, which
/// makes it clockwise on the screen.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<BoneWeights> skin;  ///< Empty, or one for each vertex.
  std::vector<BlendShape> blendShapes;

  /// A rectangle around the origin in the xy plane, facing -z (a camera that looks forward), with uvs.
  static MeshData Quad(Vec2 size = Vec2(1));

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Corners in clockwise order.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  /// Adds another mesh; blend shapes of the same name become one.
  MeshData& Append(const MeshData& other);
  MeshData& Append(MeshData other, const Mat4& matrix);
  /// Moves vertices, normals and blend shapes. A mirroring matrix keeps the fronts outside.
  MeshData& Transform(const Mat4& matrix);
  MeshData& Paint(Color color);
  /// Smooth normals from the triangles that share each vertex.
  MeshData& RecalculateNormals();
  Bounds CalculateBounds() const;

  size_t TriangleCount() const { return indices.size() / 3; }
};

/// Turns normals as `matrix` turns their surfaces. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace Hometide
