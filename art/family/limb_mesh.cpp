/*
 * Builds a limb as a tube of vertex rings, joining each ring after the first to the one before it
 * with a band of quads.
 */
#include "art/family/limb_mesh.h"

namespace Hometide::Art {

MeshData LimbMesh(float x, const std::vector<Ring>& rings, int sides) {
  MeshData mesh;
  for (size_t index = 0; index < rings.size(); ++index) {
    const Ring& ring = rings[index];
    const Ring& above = rings[index > 0 ? index - 1 : 0];
    const Ring& below = rings[std::min(index + 1, rings.size() - 1)];
    for (int side = 0; side < sides; ++side) {
      const Vec3 outward = AngleAxis(360.0f * side / sides, kUp) * kForward;
      // Perpendicular to the slope between the neighbouring rings. If the radius grows by 0.2 over
      // a drop of 1, the normal leans up by 0.2. Rings given from the bottom up would turn it
      // inward.
      const Vec3 normal = Normalized(outward * (above.y - below.y) + kUp * (below.radius - above.radius));
      mesh.vertices.push_back(
          {Vec3(x, ring.y, 0) + outward * ring.radius, normal, ring.color, ring.occlusion});
      if (index == 0) continue;
      const uint32_t here = index * sides + side;
      const uint32_t next = index * sides + (side + 1) % sides;
      mesh.AddQuad(here - sides, here, next, next - sides);
    }
  }
  return mesh;
}

}  // namespace Hometide::Art
