/*
 * Checks ray casts, sphere casts, overlaps and closest points against positions worked out by
 * hand. Most scenes stand still and are queried without running a frame, so the queries must see
 * new, moved and disabled colliders at once.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace Hometide {
namespace {

using PhysicsQueries = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

/// An octahedron with its corners half a unit from its middle.
MeshCollider& AddGem(Object& object) {
  // Eight triangles, four round the top corner and four round the bottom one. On each face the
  // absolute coordinates add up to 0.5.
  return object.Add<MeshCollider>(
      std::vector<Vec3>{
          {0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, {0, -0.5f, 0}},
      std::vector<uint32_t>{4, 1, 0, 4, 2, 1, 4, 3, 2, 4, 0, 3, 5, 0, 1, 5, 1, 2, 5, 2, 3, 5, 3, 0});
}

TEST_F(PhysicsQueries, EveryShapeIsHitAtItsSurfaceAtAnyScaleAndSkippedFromInside) {
  struct Case {
    std::string name;
    ObjectTemplate build;
    float depth;  // of the surface in front of the middle, along a ray 0.1 right of it and 0.1 above
  };

  // With the ray 0.1 off in x and y, the sphere gives √(0.25 - 0.02) = 0.4796 and the cylinder
  // √(0.25 - 0.01) = 0.4899. The capsule adds a half length of 0.5 to the sphere's figure, and the
  // gem gives 0.5 - 0.1 - 0.1 = 0.3.
  const Case cases[] = {
      {"box", [](Object& o) { o.Add<BoxCollider>(); }, 0.5f},
      {"sphere", [](Object& o) { o.Add<SphereCollider>(); }, 0.4796f},
      {"cylinder", [](Object& o) { o.Add<CylinderCollider>(); }, 0.4899f},
      {"capsule", [](Object& o) { o.Add<CapsuleCollider>().axis = ColliderAxis::Z; }, 0.9796f},
      {"hull", [](Object& o) { AddGem(o).convex = true; }, 0.3f},
      {"mesh", [](Object& o) { AddGem(o); }, 0.3f},
  };
  for (const Case& test : cases) {
    Object& object = Instantiate(test.build, {3, 2, 1}, kNoRotation);
    for (const float scale : {0.05f, 1.0f, 30.0f}) {
      SCOPED_TRACE(fmt::format("{} at scale {}", test.name, scale));
      object.SetLocalScale(scale);
      const Vec3 inside = object.TransformPoint({0.1f, 0.1f, 0});
      const auto hit = Physics::Raycast({inside - kForward * 100.0f, kForward});
      ASSERT_TRUE(hit);
      // The ray starts 100 in front of the middle, so the box at scale 30 is hit at 100 - 15 = 85.
      // The fixed part of the tolerance leaves room for float rounding at the smallest scale.
      EXPECT_NEAR(hit->distance, 100 - test.depth * scale, 0.005f * scale + 3e-4f);
      EXPECT_LT(hit->normal.z, -0.5f);
      EXPECT_FALSE(Physics::Raycast({inside, kForward}));
      // Passes 0.02 outside the half-unit width of the shapes, scaled with them.
      EXPECT_FALSE(Physics::Raycast({object.TransformPoint({0.52f, 0, -5}), kForward}));
    }
    // The next shape is built in the same place and must be hit alone.
    object.SetActive(false);
  }
}

TEST_F(PhysicsQueries, SlantedRaysHitAWideThinBoardWhereTheyShould) {
  NewObject("Board").Add<BoxCollider>(Vec3(100, 0.01f, 100));
  const Vec3 eye(1, 12, -20);
  for (float x = -40; x < 40; x += 3.7f) {
    for (float z = -40; z < 40; z += 4.1f) {
      // Lies on the top face, half the board's thickness above its middle.
      const Vec3 target(x, 0.005f, z);
      const auto hit = Physics::Raycast({eye, glm::normalize(target - eye)}, 1000);
      ASSERT_TRUE(hit) << x << ", " << z;
      ASSERT_THAT(hit->point, IsNear(target, 0.005f));
      ASSERT_THAT(hit->normal, IsNear(kUp, 0.02f));
    }
  }
}

TEST_F(PhysicsQueries, RaysHitTriggersAndHonourMasksLengthsAndMoves) {
  Collider& far = NewObject("Far", {0, 0, 9}).SetLayer("Target").Add<BoxCollider>();
  Collider& zone = AddZone({0, 0, 5});
  // Nearest to the ray's start, yet left out by a cast without a mask because of its layer.
  AddZone({0, 0, 2}).object().SetLayer("Ignore Raycast");
  const Ray ray{kZero, kForward};

  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &zone);
  EXPECT_EQ(hits[1].collider, &far);
  EXPECT_EQ(Physics::Raycast(ray, 100, MaskOf({"Target"})).value().collider, &far);
  // The zone's front face is at 4.5, just out of reach.
  EXPECT_FALSE(Physics::Raycast(ray, 4.4f));

  Object& carrier = NewObject("Carrier");
  zone.object().SetParent(&carrier);
  // Lifts the zone through its parent; its lower face is then at 0.5, above the ray.
  carrier.Translate(kUp);
  EXPECT_EQ(Physics::Raycast(ray).value().collider, &far);
  far.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueries, SphereCastsAndOverlapsFollowTheTrueShape) {
  Collider& ball = NewObject("Ball", {0, 0, 5}).Add<SphereCollider>(1.0f);
  Collider& bowl = AddBowl({10, 0, 0}, 2);

  // The centres are 1.5 apart on contact and 1.2 apart sideways, so √(2.25 - 1.44) = 0.9 remains
  // along z and the cast stops at 5 - 0.9 = 4.1.
  const RaycastHit graze = Physics::SphereCast({{1.2f, 0, 0}, kForward}, 0.5f).value();
  EXPECT_NEAR(graze.distance, 4.1f, 1e-3f);
  EXPECT_THAT(graze.point, IsNear({0.8f, 0, 4.4f}));
  EXPECT_NEAR(Physics::SphereCast({{10, 0, 0}, -kUp}, 0.5f).value().distance, 1.5f, 0.02f);

  EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 0.01f), ElementsAre(&ball));
  // Inside the ball's bounding box but √1.62, about 1.27, from its middle, more than the radii's
  // sum of 1.2.
  EXPECT_THAT(Physics::OverlapSphere({0.9f, 0.9f, 5}, 0.2f), IsEmpty());
  // The bowl is a hollow surface: here the nearest part of it is about 1 away, and at -1.7 about
  // 0.3.
  EXPECT_THAT(Physics::OverlapSphere({10, -1, 0}, 0.5f), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({10, -1.7f, 0}, 0.5f), ElementsAre(&bowl));
  EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {1.1f, 0.1f, 0.1f}), IsEmpty());
  // The sizes are half extents. Turned by 90 degrees, the long side reaches z 4.1, past the ball's
  // front at 4.
  EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {1.1f, 0.1f, 0.1f}, Euler({0, 90, 0})), ElementsAre(&ball));
}

TEST_F(PhysicsQueries, BoundsAndClosestPointFollowPoseAndScale) {
  Object& object = NewObject("Plank", {1, 0, 0}, {0, 0, 90}).SetLocalScale(2);
  const Collider& plank = object.Add<BoxCollider>(Vec3(2, 1, 1), kRight);
  // Scale 2 makes the box 4 by 2 by 2, and the turn stands it upright. Its offset becomes 2
  // upwards, so it spans y 0 to 4.
  EXPECT_THAT(plank.WorldBounds().Size(), IsNear({2, 4, 2}));
  EXPECT_THAT(plank.ClosestPoint({1, 9, 0}), IsNear({1, 4, 0}));
  // A point inside the box is returned unchanged.
  EXPECT_THAT(plank.ClosestPoint({1.5f, 1, 0}), IsNear({1.5f, 1, 0}));
}

}  // namespace
}  // namespace Hometide
