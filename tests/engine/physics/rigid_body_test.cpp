/*
 * Checks how rigid bodies move, collide, rest and wake, mostly against figures from school
 * mechanics. Tests set up a scene, let frames or exact fixed steps pass and compare positions or
 * velocities. Loops over several cases call Restart where each case needs a fresh world.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Hometide {
namespace {

class RigidBodies : public EngineTest {
protected:
  /// Frames of one fixed step each, for exact figures.
  static void RunSteps(int count) {
    // Advancing by exactly the fixed step avoids the uneven number of steps that ordinary frames
    // contain.
    for (int i = 0; i < count; ++i) App().Step(Time::FixedDelta());
  }
};

TEST_F(RigidBodies, AThrowIsShownOnItsParabolaInEveryFrameWhateverTheStep) {
  for (const float step : {0.02f, 0.01f}) {
    Restart();
    Time::SetFixedDelta(step);
    RigidBody& ball = AddBall(kZero);
    ball.velocity = {3, 8, 0};
    RunFrames(2);
    for (int frame = 3; frame <= 90; ++frame) {
      RunFrames();
      // The shown position lags one fixed step behind the clock. At frame 30 with a step of 0.02,
      // t is 0.5 - 0.02 = 0.48 and x is 1.44.
      const float t = frame * kFrame - step;
      ASSERT_THAT(ball.object().Position(), IsNear({3 * t, 8 * t - 9.81f * t * t / 2, 0}, 0.003f)) << frame;
    }
  }
}

TEST_F(RigidBodies, ForceModesTorqueAndConstraints) {
  Physics::SetGravity(kZero);
  // For a push of 10 on mass 2 and a step of 0.02, Force gives 10 / 2 · 0.02 = 0.1 and
  // Acceleration 10 · 0.02 = 0.2. Impulse gives 10 / 2 = 5, and VelocityChange the full 10.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                               {ForceMode::Acceleration, 0.2f},
                                               {ForceMode::Impulse, 5},
                                               {ForceMode::VelocityChange, 10}};
  RigidBody& ball = AddBall(kZero, 1);
  ball.mass = 2;
  ball.angularDrag = 0;
  for (const auto& [mode, speed] : cases) {
    ball.velocity = kZero;
    ball.AddForce({10, 0, 0}, mode);
    // Four frames hold several steps, so the result also shows that a push acts for one step and
    // is then dropped.
    RunFrames(4);
    EXPECT_THAT(ball.velocity, IsNear({speed, 0, 0}));
  }

  // Freezing x must also clear the speed of 10 left by the last case.
  ball.constraints = Freeze::PositionX | Freeze::RotationZ;
  // A sphere of mass 2 and radius 1 has inertia 0.4 · 2 · 1 = 0.8, so 0.8 about y gives 1 radian a
  // second, or 57.3 degrees after about one second. The 5 about z is frozen out.
  ball.AddTorque({0, 0.8f, 5}, ForceMode::Impulse);
  RunSteps(51);
  EXPECT_THAT(ball.velocity, IsNear(kZero));
  EXPECT_THAT(ball.angularVelocity, IsNear(kUp));
  EXPECT_THAT(ball.object().Forward(), IsNear(Euler({0, 57.3f, 0}) * kForward, 0.03f));
}

TEST_F(RigidBodies, AnExplosionFadesWithDistance) {
  Physics::SetGravity(kZero);
  RigidBody& near = AddBall({1.5f, 0, 0});
  RigidBody& beyond = AddBall({-5, 0, 0});
  // Distance counts to the nearest surface: 1 for the near ball, giving 8 · (1 - 1/4) = 6. The
  // other ball's surface is 4.5 away, outside the radius of 4.
  for (RigidBody* ball : {&near, &beyond}) ball->AddExplosionForce(8, kZero, 4, 0, ForceMode::Impulse);
  RunFrames(2);
  EXPECT_THAT(near.velocity, IsNear({6, 0, 0}));
  EXPECT_THAT(beyond.velocity, IsNear(kZero));
}

TEST_F(RigidBodies, SmallAndLargeShapesComeToRestOnTheFloorAndSleep) {
  const ObjectTemplate shapes[] = {
      [](Object& o) { o.Add<BoxCollider>(); },
      [](Object& o) { o.Add<SphereCollider>(); },
      [](Object& o) { o.Add<CylinderCollider>(); },
      [](Object& o) { o.Add<CapsuleCollider>().axis = ColliderAxis::X; },
      [](Object& o) {
        o.Add<MeshCollider>(std::vector<Vec3>{{-1, -0.5f, -1}, {1, -0.5f, -1}, {0, -0.5f, 1}, {0, 0.5f, 0}});
      },
  };
  for (const float size : {0.05f, 1.0f}) {
    for (const ObjectTemplate& shape : shapes) {
      SCOPED_TRACE(fmt::format("shape {} of size {}", &shape - shapes, size));
      Restart();
      AddFloor();
      RigidBody& body = Instantiate(shape, {0, size, 0}, kNoRotation).SetLocalScale(size).Add<RigidBody>();
      EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 8));
      // Each shape reaches half a unit below its origin as it lies, so all rest at half their
      // size.
      EXPECT_NEAR(body.object().Position().y, size / 2, 0.004f);
    }
  }
}

TEST_F(RigidBodies, ASleeperWakesWhenItsSupportGoesOrGravityTurns) {
  const std::function<void(Collider&)> changes[] = {
      [](Collider& floor) { floor.object().Destroy(); },
      [](Collider& floor) { floor.object().Translate({0, -5, 0}); },
      [](Collider& floor) { floor.isTrigger = true; },
      [](Collider&) { Physics::IgnoreLayerCollision(kDefaultLayer, kDefaultLayer); },
      [](Collider&) { Physics::SetGravity({0, 9, 0}); },
  };
  for (const auto& change : changes) {
    Restart();
    Collider& floor = AddFloor();
    RigidBody& ball = AddBall({0, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }));
    change(floor);
    RunSeconds(0.6f);
    // In 0.6 seconds a woken ball moves about 1.8 down, or 1.6 up under the turned gravity, while
    // a sleeper would not move. The absolute value covers both directions.
    EXPECT_GT(std::abs(ball.object().Position().y - 0.5f), 1) << &change - changes;
  }
}

TEST_F(RigidBodies, AFastBeadReboundsFromAThinWall) {
  NewObject("Wall", {5, 0, 0}).Add<BoxCollider>(Vec3(0.01f, 9, 9)).bounce = 0.5f;
  RigidBody& bead = AddBall(kZero, 0.025f);
  bead.useGravity = false;
  // The bead covers 1.2 units per step of 0.02 against a wall 0.01 thick, and its continuous flag
  // is not set here. Half the speed comes back through the bounce of 0.5.
  bead.velocity = {60, 0, 0};
  RunSeconds(0.3f);
  EXPECT_THAT(bead.velocity, IsNear({-30, 0, 0}, 0.5f));
}

TEST_F(RigidBodies, ARingOfChildCollidersFallsOverAPegAsOneBody) {
  AddFloor();
  NewObject("Peg", {0, 1, 0}).Add<CylinderCollider>(0.1f, 2.0f);
  Object& ring = NewObject("Ring", {0, 3, 0});
  for (int i = 0; i < 8; ++i) {
    const Vec3 turn(0, 45.0f * i, 0);
    // Neighbouring links are about 0.38 apart and 0.5 long, so they overlap into a closed ring.
    // Lying flat, it rests at the link radius of 0.08.
    ring.AddChild("Link", Euler(turn) * kForward * 0.5f, turn).Add<CapsuleCollider>(0.08f, 0.5f).axis =
        ColliderAxis::X;
  }
  ring.Add<RigidBody>();
  RunSeconds(3);
  EXPECT_THAT(ring.Position(), IsNear({0, 0.08f, 0}, 0.1f));

  // Once detached, the link has no body of its own, so it neither falls nor follows the ring.
  Object& link = ring.Child(0).SetParent(nullptr);
  const Vec3 left = link.Position();
  ring.SetPosition({5, 1, 0});
  RunSeconds(2);
  EXPECT_THAT(link.Position(), IsNear(left));
  EXPECT_THAT(ring.Position(), IsNear({5, 0.08f, 0}, 0.1f));
}

TEST_F(RigidBodies, AKinematicBodyStaysPutPushesOthersAndFallsOnceFreed) {
  RigidBody& bat = AddBall(kZero);
  bat.isKinematic = true;
  RigidBody& ball = AddBall({1.2f, 0, 0});
  ball.useGravity = false;
  for (int step = 1; step <= 20; ++step) {
    bat.MovePosition({0.04f * step, 0, 0});
    RunSteps(1);
  }
  EXPECT_THAT(bat.object().Position(), IsNear({0.8f, 0, 0}));
  // The bat moves 0.04 per step of 0.02 seconds, and the ball takes on that speed of 2.
  EXPECT_NEAR(ball.velocity.x, 2, 0.1f);

  bat.isKinematic = false;
  RunSeconds(1);
  // Dropping about 4.7 in the second with x unchanged means that it kept no speed from being
  // moved.
  EXPECT_THAT(bat.object().Position(), IsNear({0.8f, -4.7f, 0}, 0.2f));
}

TEST_F(RigidBodies, SteeringOneAxisDoesNotSlowTheFallAlongAnother) {
  Object& free = AddBall({5, 0, 0}).object();
  Object& steered = AddBall(kZero).object();
  for (int frame = 0; frame < 60; ++frame) {
    steered.Translate({-0.01f, 0, 0});
    RunFrames();
  }
  // Sixty moves by hand add up to -0.6, and the height must match that of the ball nobody touched.
  EXPECT_THAT(steered.Position(), IsNear({-0.6f, free.Position().y, 0}));
}

TEST_F(RigidBodies, HundredsOfBeadsSettleInAMeshBowl) {
  AddBowl({0, 1, 0}, 1);
  AddZone({0, 0.5f, 0}, Vec3(2)).object().Add<ContactLog>();
  std::vector<RigidBody*> beads;
  for (int i = 0; i < 300; ++i) {
    // Even the farthest starting corner below the rim is about 0.81 from the bowl's centre, so no
    // bead starts in the wall.
    beads.push_back(
        &AddBall({Random::Range(-0.5f, 0.5f), Random::Range(0.6f, 2.0f), Random::Range(-0.5f, 0.5f)}, 0.05f));
    beads.back()->angularDrag = 2;
  }
  RunSeconds(6);
  for (const RigidBody* bead : beads) {
    // Bowl radius 1 less bead radius 0.05 leaves 0.95 from the centre, plus 0.01 of tolerance. A
    // bead that leaked through or spilled out would be farther away.
    ASSERT_THAT(bead->object().Position(), IsNear(kUp, 0.96f));
    ASSERT_LT(glm::length(bead->velocity), 0.25f);
  }
}

}  // namespace
}  // namespace Hometide
