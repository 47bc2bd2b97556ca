/*
 * Bends a copy of the mesh on the processor and draws that copy. `Collect` asks `PosedMesh` for
 * it, which gathers mesh revision, bone matrices and weights into a `Pose` and returns the copy as
 * it is if the pose equals the last one. Otherwise it starts from the resting vertices, adds blend
 * shapes and then applies bones. The setters only store their input; its effect shows at the next
 * `PosedMesh`.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace Hometide {
namespace {

constexpr float kFullWeight = 100;

void ApplyBlendShape(const BlendShape& shape, float share, std::vector<Vertex>& vertices) {
  // Stops at the shorter list, so a shape may leave out its normals or cover only the first
  // vertices.
  for (size_t i = 0; i < std::min(shape.positions.size(), vertices.size()); ++i) {
    vertices[i].position += shape.positions[i] * share;
  }
  for (size_t i = 0; i < std::min(shape.normals.size(), vertices.size()); ++i) {
    vertices[i].normal += shape.normals[i] * share;
  }
}

void ApplyBones(const std::vector<Mat4>& bones, const std::vector<BoneWeights>& skin,
                std::vector<Vertex>& vertices) {
  for (size_t i = 0; i < std::min(skin.size(), vertices.size()); ++i) {
    Mat4 blended(0);
    for (size_t k = 0; k < skin[i].bones.size(); ++k) {
      // Skipping zero weights means that the bone index of an unused slot is not looked up; `at`
      // throws for a used one out of range.
      if (skin[i].weights[k] != 0) blended += bones.at(skin[i].bones[k]) * skin[i].weights[k];
    }
    vertices[i].position = Vec3(blended * Vec4(vertices[i].position, 1));
    // The 0 keeps the bones' translation out of the normal, where the 1 above lets it move the
    // position.
    vertices[i].normal = Vec3(blended * Vec4(vertices[i].normal, 0));
  }
}

}  // namespace

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Object>> bones) {
  std::vector<Mat4> bindPoses;
  for (const auto& bone : bones)
    bindPoses.push_back(glm::inverse(bone->LocalToWorld()) * object().LocalToWorld());
  SetBones(std::move(bones), std::move(bindPoses));
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Object>> bones, std::vector<Mat4> bindPoses) {
  _bones = std::move(bones);
  _bindPoses = std::move(bindPoses);
  // `CurrentPose` indexes both lists together. Missing bind poses become the identity and surplus
  // ones are dropped.
  _bindPoses.resize(_bones.size(), Mat4(1));
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  // New slots are zero: setting index 3 first leaves 0 to 2 without effect.
  if (index >= std::ssize(_weights)) _weights.resize(index + 1);
  _weights[index] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  if (mesh) SetBlendShapeWeight(mesh->BlendShapeIndex(name), weight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(_weights) ? _weights[index] : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::string_view name) const {
  return mesh ? GetBlendShapeWeight(mesh->BlendShapeIndex(name)) : 0;
}

SkinnedMeshRenderer::Pose SkinnedMeshRenderer::CurrentPose() const {
  Pose pose{.meshRevision = mesh->Revision(), .bones = {}, .weights = _weights};
  const Mat4 worldToLocal = glm::inverse(object().LocalToWorld());
  for (size_t i = 0; i < _bones.size(); ++i) {
    // From bind space through the bone to the world and back to this object's space. A bone that
    // is gone leaves its vertices at rest.
    pose.bones.push_back(_bones[i] ? worldToLocal * _bones[i]->LocalToWorld() * _bindPoses[i] : Mat4(1));
  }
  return pose;
}

Mesh& SkinnedMeshRenderer::PosedMesh() {
  if (!mesh) return *_posed;
  Pose pose = CurrentPose();
  if (pose == _pose) return *_posed;

  const MeshData& rest = mesh->Data();
  MeshData& posed = _posed->Edit();
  // Must come before `_pose` is replaced, or the revisions would always match. Bending moves
  // vertices but leaves the triangles alone.
  if (pose.meshRevision != _pose.meshRevision) posed.indices = rest.indices;
  _pose = std::move(pose);
  // Starting from rest each time keeps offsets from piling up.
  posed.vertices = rest.vertices;
  for (size_t i = 0; i < std::min(_weights.size(), rest.blendShapes.size()); ++i) {
    if (_weights[i] != 0) ApplyBlendShape(rest.blendShapes[i], _weights[i] / kFullWeight, posed.vertices);
  }
  // Last, because shape offsets are given in the resting mesh's space.
  if (!_bones.empty()) ApplyBones(_pose.bones, rest.skin, posed.vertices);
  return *_posed;
}

void SkinnedMeshRenderer::Collect(DrawList& list) {
  const Mat4 matrix = object().LocalToWorld();
  // Scaled to nothing, it has no space of its own to be posed in.
  if (mesh && glm::determinant(matrix) != 0) list.Add({.mesh = &PosedMesh(), .matrix = matrix});
}

}  // namespace Hometide
