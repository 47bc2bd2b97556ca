/*
 * Turns a collider's description into a Bullet shape, along with its volume, centre and the radius
 * of a ball inside it. The constructor does all the work: primitives are made on the spot, while
 * meshes go to BuildHull or BuildTriangles, and the latter falls back on the former when it finds
 * no usable triangle. Matches then tells whether a later description still fits the result.
 */
#include "engine/physics/bullet/solid.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet/convert.h"

namespace Hometide {
namespace {

constexpr float kSmallestExtent = 0.002f;
constexpr float kSmallestMargin = 0.001f;
constexpr float kLargestMargin = 0.01f;
constexpr int kMostHullPoints = 128;

float Least(const btVector3& v) { return v[v.minAxis()]; }

/// Bullet rounds the corners of a shape by its margin, and its default would swallow a bead.
float MarginFor(const btVector3& extents) {
  // A least half extent of 0.05 gives a margin of 0.005; one of 0.5 would give 0.05 and is held to
  // 0.01.
  return std::clamp(0.1f * Least(extents), kSmallestMargin, kLargestMargin);
}

btVector3 ExtentsOf(const btCollisionShape& shape) {
  btVector3 low;
  btVector3 high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  return (high - low) / 2;
}

}  // namespace

// Primitives use the extents raised to a minimum, so that none is flat. The mesh builders read the
// description's own extents instead, which are a scale there and may be negative.
Solid::Solid(const ColliderShape& description) : description(description) {
  const btVector3 extents = ToBullet(glm::max(description.extents, Vec3(kSmallestExtent)));
  const float radius = extents.x();
  const float boxVolume = 8 * extents.x() * extents.y() * extents.z();
  innerRadius = Least(extents);

  switch (description.kind) {
    case ColliderShape::Kind::Box:
      shape = std::make_unique<btBoxShape>(extents);
      shape->setMargin(MarginFor(extents));
      volume = boxVolume;
      break;
    case ColliderShape::Kind::Sphere:
      shape = std::make_unique<btSphereShape>(radius);
      volume = boxVolume * SIMD_PI / 6;
      break;
    case ColliderShape::Kind::Capsule:
      // Bullet measures a capsule between the centres of its end balls: radius 0.5 and half height
      // 1 give 2 * (1 - 0.5) = 1.
      shape = std::make_unique<btCapsuleShape>(radius, 2 * (extents.y() - radius));
      volume = SIMD_2_PI * radius * radius * (extents.y() - radius / 3);
      break;
    case ColliderShape::Kind::Cylinder:
      shape = std::make_unique<btCylinderShape>(extents);
      shape->setMargin(MarginFor(extents));
      volume = boxVolume * SIMD_PI / 4;
      break;
    case ColliderShape::Kind::Hull: BuildHull(); break;
    case ColliderShape::Kind::Triangles: BuildTriangles(); break;
  }
}

// Meshes are compared by pointer, not by content. The axis is left out because the constructor
// does not read it: round shapes are built along y.
bool Solid::Matches(const ColliderShape& other) const {
  constexpr float kRounding = 1e-4f;
  return description.kind == other.kind && description.mesh == other.mesh &&
         glm::distance(description.extents, other.extents) <= kRounding * glm::length(other.extents);
}

void Solid::BuildHull() {
  btConvexHullShape cloud;
  cloud.setMargin(0);
  for (const Vec3 point : description.mesh->points)
    cloud.addPoint(ToBullet(point * description.extents), false);
  // A mesh without points still yields a hull, of a single point.
  if (cloud.getNumPoints() == 0) cloud.addPoint(btVector3(0, 0, 0), false);
  cloud.recalcLocalAabb();

  const btVector3* points = cloud.getUnscaledPoints();
  int count = cloud.getNumPoints();
  btShapeHull simplified(&cloud);
  if (count > kMostHullPoints && simplified.buildHull(0, /*highres=*/1)) {
    points = simplified.getVertexPointer();
    count = simplified.numVertices();
  }

  // A hull's margin lies outside its points, so they are first drawn in by as much.
  const btVector3 extents = ExtentsOf(cloud);
  btConvexHullComputer shrunk;
  // The result is how far the faces really moved: at most half the distance from the centre to the
  // nearest face, and not positive if nothing could be drawn in. Hence the lower limit on the
  // margin below.
  const float margin = shrunk.compute(points->m_floats, sizeof(btVector3), count, MarginFor(extents), 0.5f);
  if (shrunk.vertices.size() > 0) {
    points = &shrunk.vertices[0];
    count = shrunk.vertices.size();
  }

  // The hull copies the points, which until here belong to one of the local helpers.
  auto hull = std::make_unique<btConvexHullShape>(points->m_floats, count);
  hull->setMargin(std::max(margin, kSmallestMargin));
  hull->recalcLocalAabb();
  for (int i = 0; i < count; ++i) middle += points[i] / static_cast<float>(count);
  shape = std::move(hull);

  // Estimates: a hull fills about half of its box.
  const btVector3 size = 2 * ExtentsOf(*shape);
  volume = size.x() * size.y() * size.z() / 2;
  innerRadius = Least(size) / 4;
}

void Solid::BuildTriangles() {
  const CollisionMesh& mesh = *description.mesh;
  const auto corner = [&](size_t i) {
    return ToBullet(mesh.points.at(mesh.indices[i]) * description.extents);
  };

  // The Bullet shape only points to this mesh, so the Solid owns both; being declared first, the
  // mesh is destroyed last.
  triangles = std::make_unique<btTriangleMesh>();
  btVector3 opening(0, 0, 0);
  // Sums of cross products: this is twice the area, and the next is six times the volume. A cube
  // of side 2 gives 48 for each. Only their ratio to `opening` and their sign matter.
  float area = 0.0f;
  float signedVolume = 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const btVector3 a = corner(i);
    const btVector3 b = corner(i + 1);
    const btVector3 c = corner(i + 2);
    const btVector3 normal = (b - a).cross(c - a);
    if (normal.length2() == 0.0f) continue;
    triangles->addTriangle(a, b, c);
    opening += normal;
    area += normal.length();
    signedVolume += a.dot(normal);
  }
  // A mesh without indices ends here too. The description keeps its kind, so Matches still
  // recognises it.
  if (triangles->getNumTriangles() == 0) return BuildHull();

  // The faces of a closed surface cancel out.
  if (opening.length() < 1e-4f * area) outwardSign = glm::sign(signedVolume);
  shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
}

}  // namespace Hometide
