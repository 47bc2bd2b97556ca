/*
 * Keeps mesh data that may still be waiting for its producer, and copies it to the GPU on demand.
 * Each change takes a new revision and drops the calculated bounds; Bind uploads only when the
 * revision differs from the one it last uploaded.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "engine/render/gl.h"

namespace Hometide {

void DescribeVertices() {
  Gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  Gl::SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  Gl::SetAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, occlusion));
  Gl::SetAttribute(4, 2, sizeof(Vertex), offsetof(Vertex, uv));
}

MeshRef Mesh::Create(MeshData data) { return std::make_shared<Mesh>(Lazy<MeshData>(std::move(data))); }

MeshRef Mesh::CreateLazy(std::function<MeshData()> producer, std::vector<std::string> blendShapes) {
  return std::make_shared<Mesh>(Lazy<MeshData>(std::move(producer)), std::move(blendShapes));
}

Mesh::Mesh(Lazy<MeshData> data, std::vector<std::string> blendShapes)
    : _data(std::move(data)), _declaredBlendShapes(std::move(blendShapes)) {
  MarkChanged();
}

// The change is marked before the caller writes. Call this again for each round of edits: writes
// through a kept reference after a Bind or LocalBounds go unnoticed.
MeshData& Mesh::Edit() {
  MarkChanged();
  return _data.Get();
}

void Mesh::SetData(MeshData data) {
  _data = Lazy<MeshData>(std::move(data));
  // The declared names described the old data; from here on the names come from the new data.
  _declaredBlendShapes.clear();
  MarkChanged();
}

void Mesh::MarkChanged() {
  // One counter serves all meshes and hands out 1 first, which leaves 0 to mean "never uploaded"
  // in Bind.
  static std::atomic<uint64_t> lastRevision = 0;
  _revision = ++lastRevision;
  _bounds = _fixedBounds;
}

const Bounds& Mesh::LocalBounds() const {
  if (!_bounds) _bounds = Data().CalculateBounds();
  return *_bounds;
}

void Mesh::SetBounds(const Bounds& bounds) { _bounds = _fixedBounds = bounds; }

// Declared names answer first, so that asking does not make the producer run.
int Mesh::BlendShapeCount() const {
  return static_cast<int>(_declaredBlendShapes.empty() ? Data().blendShapes.size()
                                                       : _declaredBlendShapes.size());
}

int Mesh::BlendShapeIndex(std::string_view name) const {
  for (int i = 0; i < BlendShapeCount(); ++i) {
    if (name == (_declaredBlendShapes.empty() ? Data().blendShapes[i].name : _declaredBlendShapes[i]))
      return i;
  }
  return -1;
}

void Mesh::Bind() {
  const GLuint vertexArray = _vertexArray.Id();
  // Bound even when nothing is uploaded, since the caller draws from it. It must also come before
  // the index upload, because a vertex array records its index buffer.
  glBindVertexArray(vertexArray);
  if (_uploadedRevision == _revision) return;
  const bool first = _uploadedRevision == 0;
  // A second upload shows that the mesh changes, so from then on the buffers are hinted as
  // dynamic.
  const GLenum usage = first ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, std::as_bytes(std::span(Data().vertices)), usage);
  Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, std::as_bytes(std::span(Data().indices)), usage);
  if (first) DescribeVertices();
  _uploadedRevision = _revision;
}

}  // namespace Hometide
