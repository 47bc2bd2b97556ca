#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/lazy.h"
#include "engine/render/mesh_data.h"

namespace Hometide {

class Mesh;
using MeshRef = std::shared_ptr<Mesh>;

/// Triangles that renderers share. They reach the GPU when they are first drawn.
class Mesh {
public:
  static MeshRef Create(MeshData data = {});
  /// The producer runs on any thread, before the next drawn frame or when the data is asked for, so it
  /// must own what it uses. Name the blend shapes here, in order, and a game can set them without
  /// making the producer run.
  static MeshRef CreateLazy(std::function<MeshData()> producer, std::vector<std::string> blendShapes = {});

  explicit Mesh(Lazy<MeshData> data, std::vector<std::string> blendShapes = {});

  const MeshData& Data() const { return _data.Get(); }

  /// The data, for changing; it is uploaded again at the next draw.
  MeshData& Edit();
  void SetData(MeshData data);

  bool IsPending() const { return _data.IsPending(); }

  const Bounds& LocalBounds() const;
  /// Fixes the bounds, for a mesh whose vertices a shader places.
  void SetBounds(const Bounds& bounds);

  int BlendShapeCount() const;
  /// -1 if there is no such shape.
  int BlendShapeIndex(std::string_view name) const;

  /// Changes with every edit, and is never the same for two meshes.
  uint64_t Revision() const { return _revision; }

  /// Binds the vertex array, uploading first if need be. Attributes 0 to 4 are the members of `Vertex`.
  void Bind();

private:
  void MarkChanged();

  Lazy<MeshData> _data;
  std::vector<std::string> _declaredBlendShapes;
  std::optional<Bounds> _fixedBounds;
  mutable std::optional<Bounds> _bounds;
  uint64_t _revision = 0;
  uint64_t _uploadedRevision = 0;
  GlObject _vertexArray{GlObject::Kind::VertexArray};
  GlObject _vertexBuffer{GlObject::Kind::Buffer};
  GlObject _indexBuffer{GlObject::Kind::Buffer};
};

/// Feeds the vertex attributes of the bound vertex array from the bound array buffer of `Vertex`es.
void DescribeVertices();

}  // namespace Hometide
