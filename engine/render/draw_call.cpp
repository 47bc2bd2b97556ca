/*
 * Adds many copies of a mesh as one call, culled as a whole.
 */
#include "engine/render/draw_call.h"

namespace Hometide {

void DrawList::AddInstances(Mesh& mesh, const Mat4& matrix, std::span<const MeshInstance> instances) {
  if (instances.empty()) return;
  const Bounds& single = mesh.LocalBounds();
  // Measured from the mesh's origin, about which instances turn, so the box fits any rotation.
  const float diameter = 2 * Length(glm::max(-single.min, single.max));
  Bounds bounds;
  for (const MeshInstance& instance : instances) {
    bounds.Include(Bounds::Around(instance.matrix[3], Vec3(diameter * Length(Vec3(instance.matrix[0])))));
  }
  Add({.mesh = &mesh, .matrix = matrix, .bounds = bounds, .instances = instances});
}

}  // namespace Hometide
