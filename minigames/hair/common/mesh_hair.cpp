#include "minigames/hair/common/mesh_hair.h"

namespace Hometide::Hair {
namespace {

constexpr int kLockCount = 64;
constexpr int kLockPoints = 20;
constexpr uint32_t kSides = 6;
constexpr float kHalfWidth = 0.034f;  // Neighbours overlap, so the gaps between them are shallow.
constexpr float kFlatness = 0.5f;     // Thickness over width.
constexpr float kTipLength = 0.065f;  // Over which a lock narrows to its point.

/// Locks are not all alike: each is a little wider or narrower, by where it lies round the head, which a
/// lock and any piece cut from it share.
float WidthAround(Vec3 point) {
  const float angle = std::atan2(point.x, point.z);
  return 1 + 0.14f * std::sin(7 * angle) + 0.08f * std::sin(13 * angle + 1);
}

/// The way out of the hair: a dome above the centre of the head and a column below.
Vec3 Outward(Vec3 point, Vec3 tangent) {
  return Normalized(ProjectOnPlane(WithY(point, std::max(point.y, 0.0f)), tangent));
}

}  // namespace

std::vector<Lock> MeshLocksOf(const Haircut& cut) { return LocksOf(cut, kLockCount, kLockPoints); }

MeshData LockMesh(std::span<const Vec3> points) {
  MeshData mesh;
  const size_t last = points.size() - 1;
  const float width = kHalfWidth * WidthAround(points[0]);
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 tangent = Normalized(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
    const Vec3 outward = Outward(points[i], tangent);
    const Vec3 across = Cross(tangent, outward);
    const float toTip = Clamp01(Distance(points[i], points[last]) / kTipLength);
    const float halfWidth = width * (i == 0 ? 0.1f : Lerp(0.12f, 1, std::sqrt(toTip)));
    const auto ring = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t side = 0; side < kSides; ++side) {
      const float up = std::cos(2 * kPi * side / kSides);
      const float aside = std::sin(2 * kPi * side / kSides);
      mesh.vertices.push_back(
          {.position = points[i] + (outward * up * kFlatness + across * aside) * halfWidth,
           // Turned part of the way out of the hair, and only a little darker between locks, so that the
           // hair reads as soft rather than grooved.
           .normal = Normalized(Lerp(Normalized(outward * up + across * aside * kFlatness), outward, 0.35f)),
           .occlusion = Lerp(0.5f, 1, SmoothStep(-0.4f, 1, up))});
      const uint32_t next = (side + 1) % kSides;
      if (i < last) mesh.AddQuad(ring + side, ring + next, ring + kSides + next, ring + kSides + side);
    }
  }
  return mesh;
}

MeshData LocksMesh(std::span<const Lock> locks) {
  MeshData mesh;
  for (const Lock& lock : locks) mesh.Append(LockMesh(lock.points));
  return mesh;
}

MaterialRef MeshHairMaterial(Color color, TextureRef texture) {
  return Material::Toy({.specular = 0.3f, .shininess = 36, .rim = 0.25f, .subsurface = 0.3f}, color,
                       std::move(texture));
}

}  // namespace Hometide::Hair
