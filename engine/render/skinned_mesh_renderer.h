#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Draws a mesh bent by blend shapes and then by bones; either may be absent. The bending is done on the
/// processor, once for each new pose that is drawn, so any material will do.
class SkinnedMeshRenderer : public MeshRenderer {
public:
  using MeshRenderer::MeshRenderer;

  /// Binds the mesh, where this object now is, to the bones as they now stand.
  void SetBones(std::vector<Handle<Object>> bones);
  /// Each bind pose takes the mesh's space to its bone's.
  void SetBones(std::vector<Handle<Object>> bones, std::vector<Mat4> bindPoses);

  const std::vector<Handle<Object>>& Bones() const { return _bones; }

  /// Weights run from 0 to 100. A shape that the mesh lacks has no effect.
  void SetBlendShapeWeight(int index, float weight);
  void SetBlendShapeWeight(std::string_view name, float weight);
  float GetBlendShapeWeight(int index) const;
  float GetBlendShapeWeight(std::string_view name) const;

  int BlendShapeCount() const { return mesh ? mesh->BlendShapeCount() : 0; }

  /// The mesh in its present pose, in this object's space.
  Mesh& PosedMesh();

  void Collect(DrawList& list) override;

private:
  struct Pose {
    uint64_t meshRevision = 0;
    std::vector<Mat4> bones;
    std::vector<float> weights;

    bool operator==(const Pose&) const = default;
  };

  Pose CurrentPose() const;

  std::vector<Handle<Object>> _bones;
  std::vector<Mat4> _bindPoses;
  std::vector<float> _weights;
  Pose _pose;
  MeshRef _posed = Mesh::Create();
};

}  // namespace Hometide
