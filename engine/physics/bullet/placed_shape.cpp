/*
 * Casts spheres at a collider, tests it for overlap and finds its closest point, without a Bullet
 * world. `Follow` must run first, since the queries read the `solid`, `pose` and `box` that it
 * keeps in step with the object. They rest mostly on `GapBetween`, which measures two convex
 * shapes. A mesh is taken apart into triangles that go through the same functions one at a time,
 * except that a very thin sweep is done as a ray.
 */
#include "engine/physics/bullet/placed_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <functional>

#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr float kTouching = 1e-4f;  // units
constexpr float kRunUp = 0.05f;     // units before a shape's box at which a cast starts to look

btTransform At(const btVector3& position) { return btTransform(btMatrix3x3::getIdentity(), position); }

/// The space between a convex shape and another.
struct Gap {
  float width;       ///< Negative when only their margins overlap.
  btVector3 point;   ///< On the first shape.
  btVector3 normal;  ///< From the first shape to the second.
};

/// Nothing when the shapes overlap deeply.
std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                              const btTransform& poseB) {
  // Measured about the first shape, which keeps precision far from the world's origin.
  const btTransform relative = poseA.inverseTimes(poseB);
  btGjkEpaSolver2::sResults cores;
  // The solver measures the shapes without their margins; a sphere is then just its centre, with
  // its radius as margin. Below `kTouching` the witnesses lie too close together to give a
  // reliable normal.
  if (!btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, relative, -relative.getOrigin(),
                                 cores) ||
      cores.distance < kTouching) {
    return std::nullopt;
  }
  const btVector3 normal = (cores.witnesses[1] - cores.witnesses[0]).normalized();
  // Cores 0.5 apart with margins of 0.04 and 0.4 leave a gap of 0.06. With a radius of 0.5 instead
  // it is -0.04, a shallow overlap that still has a normal.
  return Gap{cores.distance - a.getMargin() - b.getMargin(),
             poseA * (cores.witnesses[0] + normal * a.getMargin()), poseA.getBasis() * normal};
}

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
             const btTransform& poseB) {
  const std::optional<Gap> gap = GapBetween(a, poseA, b, poseB);
  return !gap || gap->width <= 0.0f;
}

/// Advances the sphere, again and again, to the plane that separates it from the shape. Bullet's
/// own casts stop up to a hundredth of a unit short, which is too coarse for small things.
std::optional<SweepHit> CastAtConvex(const btConvexShape& shape, const btTransform& pose, const Sweep& sweep,
                                     float from, float to) {
  constexpr int kMostAdvances = 24;
  const btSphereShape sphere(sweep.radius);
  std::optional<SweepHit> hit;
  float distance = from;
  for (int advance = 0; advance < kMostAdvances; ++advance) {
    const std::optional<Gap> gap =
        GapBetween(shape, pose, sphere, At(sweep.origin + sweep.direction * distance));
    // A sphere that already touches at the start gives no hit, so a body is not held by what it
    // rests on.
    if (advance == 0 && (!gap || gap->width <= 0.0f)) return std::nullopt;
    // The last advance brought the sphere too close to measure, so the estimate from that advance
    // stands.
    if (!gap) break;

    const float approach = -gap->normal.dot(sweep.direction);
    // The shape lies wholly behind the plane, so a sphere moving along it or away can never reach
    // the shape.
    if (approach <= 0.0f) return std::nullopt;
    if (gap->width < kTouching) return SweepHit{gap->point, gap->normal, distance};

    // A gap of 0.3 closed at a rate of 0.5 allows an advance of 0.6. This cannot jump past the
    // shape, as the sphere ends up at a plane that the shape does not cross.
    distance += gap->width / approach;
    if (distance > to) return std::nullopt;
    // Where the sphere meets the plane, kept as the answer in case the advances run out.
    hit = SweepHit{sweep.origin + sweep.direction * distance - gap->normal * sweep.radius, gap->normal,
                   distance};
  }
  return hit;
}

/// The stretch of a sweep that lies in a box.
std::optional<std::pair<float, float>> Clip(const Sweep& sweep, const Aabb& box) {
  float from = 0.0f;
  float to = sweep.length;
  for (int axis = 0; axis < 3; ++axis) {
    const float toLow = box.low[axis] - sweep.origin[axis];
    const float toHigh = box.high[axis] - sweep.origin[axis];
    const float rate = sweep.direction[axis];
    // A sweep parallel to these two faces would divide by zero; it is either between them all the
    // way or never.
    if (rate == 0.0f) {
      if (toLow > 0.0f || toHigh < 0.0f) return std::nullopt;
      continue;
    }
    // Sorting the two distances covers both directions of travel. Faces at 2 and 4 with a rate of
    // 0.5 give the stretch from 4 to 8. A box behind the origin ends below zero and drops out.
    from = std::max(from, std::min(toLow / rate, toHigh / rate));
    to = std::min(to, std::max(toLow / rate, toHigh / rate));
    if (from > to) return std::nullopt;
  }
  return std::pair(from, to);
}

class TriangleVisitor : public btTriangleCallback {
public:
  explicit TriangleVisitor(std::function<void(const btConvexShape&)> visit) : _visit(std::move(visit)) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet gives triangles a margin by default, which would thicken the surface. The corners are
    // in the mesh's own space, so callers supply its pose, and the triangle lives only for the
    // length of the visit.
    triangle.setMargin(0);
    _visit(triangle);
  }

private:
  std::function<void(const btConvexShape&)> _visit;
};

class NearestTriangle : public btTriangleRaycastCallback {
public:
  std::optional<btVector3> normal;

  // The normal keeps the side given by the triangle's winding, which `CastAtTriangles` needs to
  // tell entering from leaving.
  NearestTriangle(const btVector3& from, const btVector3& to)
      : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal) {}

  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
    normal = hitNormal;
    // Bullet takes the returned fraction as the new limit, so later triangles count only if nearer
    // and the last normal stored is the nearest one's.
    return fraction;
  }
};

// The cast is unchecked: callers test `isConvex` first.
const btConvexShape& ConvexOf(const Solid& solid) { return static_cast<const btConvexShape&>(*solid.shape); }

btBvhTriangleMeshShape& MeshOf(const Solid& solid) {
  return static_cast<btBvhTriangleMeshShape&>(*solid.shape);
}

btQuaternion TurnFromY(ColliderAxis axis) {
  if (axis == ColliderAxis::Y) return btQuaternion::getIdentity();
  // A quarter turn about z takes y to -x, and one about x takes y to z.
  return {axis == ColliderAxis::X ? btVector3(0, 0, 1) : btVector3(1, 0, 0), SIMD_HALF_PI};
}

}  // namespace

void PlacedShape::Follow(const Collider& collider) {
  const Object& object = collider.object();
  const ColliderShape description = collider.ShapeAt(object.WorldScale());
  const btTransform present(ToBullet(object.Rotation()) * TurnFromY(description.axis),
                            ToBullet(object.TransformPoint(collider.centre)));
  const bool sameShape = solid && solid->Matches(description);
  // Leaves `solid` alone while the shape is the same, because the physics world compares that
  // pointer to detect a change.
  if (sameShape && present == pose) return;

  // A fresh object instead of an edit in place, since Bullet bodies may still share the old one.
  if (!sameShape) solid = std::make_shared<Solid>(description);
  pose = present;
  box = Aabb::Around(*solid->shape, pose);
}

std::optional<SweepHit> PlacedShape::Cast(const Sweep& sweep) const {
  // The extra run-up lets a sweep from outside begin with a gap; right at the edge of the box it
  // could count as already touching. Distances are still measured from the sweep's origin.
  const auto stretch = Clip(sweep, box.Grown(sweep.radius + kRunUp));
  if (!stretch) return std::nullopt;
  const auto [from, to] = *stretch;
  return solid->shape->isConvex() ? CastAtConvex(ConvexOf(*solid), pose, sweep, from, to)
                                  : CastAtTriangles(sweep, from, to);
}

std::optional<SweepHit> PlacedShape::CastAtTriangles(const Sweep& sweep, float from, float to) const {
  const btVector3 start = pose.invXform(sweep.origin + sweep.direction * from);
  const btVector3 end = pose.invXform(sweep.origin + sweep.direction * to);

  if (sweep.radius > kTouching) {
    std::optional<SweepHit> nearest;
    TriangleVisitor visitor([&](const btConvexShape& triangle) {
      // The nearest hit so far caps the next cast, so any new hit is at least as near and can
      // simply replace it.
      if (auto hit = CastAtConvex(triangle, pose, sweep, from, nearest ? nearest->distance : to))
        nearest = hit;
    });
    // Picks candidate triangles along the way, and the visitor does the exact test. A sphere's box
    // is the same in every rotation, so it needs no turning into the mesh's axes.
    const Aabb sphere = Aabb().Grown(sweep.radius);
    MeshOf(*solid).performConvexcast(&visitor, start, end, sphere.low, sphere.high);
    return nearest;
  }

  NearestTriangle nearest(start, end);
  MeshOf(*solid).performRaycast(&nearest, start, end);
  if (!nearest.normal) return std::nullopt;
  const btVector3 normal = pose.getBasis() * *nearest.normal;
  const float facing = normal.dot(sweep.direction);
  // With an `outwardSign` of 1, a sweep along +x that meets a normal of +x is on its way out, so
  // it began inside and gives no hit.
  const bool startedInside = facing * solid->outwardSign > 0.0f;
  if (startedInside) return std::nullopt;
  const float distance = from + (to - from) * nearest.m_hitFraction;
  // The fraction covers the clipped stretch alone: 0.25 of the way from 2 to 6 is a distance of 3.
  // The normal is flipped if necessary to face against the sweep.
  return SweepHit{sweep.origin + sweep.direction * distance, facing > 0.0f ? -normal : normal, distance};
}

bool PlacedShape::Overlaps(const btConvexShape& other, const btTransform& otherPose) const {
  if (solid->shape->isConvex()) return Overlap(ConvexOf(*solid), pose, other, otherPose);

  bool found = false;
  // The walk over the triangles goes on after a match, but `found` skips the costly test from then
  // on.
  TriangleVisitor visitor(
      [&](const btConvexShape& triangle) { found = found || Overlap(triangle, pose, other, otherPose); });
  const Aabb near = Aabb::Around(other, pose.inverseTimes(otherPose));
  MeshOf(*solid).processAllTriangles(&visitor, near.low, near.high);
  return found;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
  if (!box.Touches(other.box)) return false;
  // If the other shape is a mesh the roles swap, so that its triangles are tested against this
  // one, which is then taken to be convex.
  return other.solid->shape->isConvex() ? Overlaps(ConvexOf(*other.solid), other.pose)
                                        : other.Overlaps(ConvexOf(*solid), pose);
}

btVector3 PlacedShape::ClosestPoint(const btVector3& point) const {
  const btSphereShape probe(0.0f);
  std::optional<btVector3> closest;
  const auto consider = [&](const btConvexShape& piece) {
    const std::optional<Gap> gap = GapBetween(piece, pose, probe, At(point));
    // A point inside a convex piece is its own closest point. Triangles have no inside, so within
    // a mesh the answer lies on its surface.
    const btVector3 candidate = gap && gap->width > 0.0f ? gap->point : point;
    if (!closest || candidate.distance2(point) < closest->distance2(point)) closest = candidate;
  };

  if (solid->shape->isConvex()) {
    consider(ConvexOf(*solid));
  } else {
    TriangleVisitor visitor(consider);
    const btBvhTriangleMeshShape& mesh = MeshOf(*solid);
    // The whole mesh is visited because the nearest triangle may be anywhere.
    mesh.processAllTriangles(&visitor, mesh.getLocalAabbMin(), mesh.getLocalAabbMax());
  }
  // A mesh that yields no triangles returns the point itself.
  return closest.value_or(point);
}

}  // namespace Hometide
