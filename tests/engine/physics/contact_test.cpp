/*
 * Checks which objects hear of a 3D contact, how often and in what order. Each test builds a small
 * scene from the fixture helpers, puts a ContactLog on the objects of interest, runs the
 * simulation and compares the recorded events. The scenes cover solid hits, compound bodies,
 * triggers, ignored pairs and handlers that remove objects or throw.
 */
#include "engine/tween/tweens.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Hometide {
namespace {

using Contacts = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Contacts, ACollisionIsToldOnceToEachSideFromItsOwnPointOfView) {
  const auto& floor = AddFloor().object().Add<ContactLog>();
  RigidBody& body = AddBall({2, 1.5f, 0});
  const auto& ball = body.object().Add<ContactLog>();
  RunSeconds(4);
  // The ball lands after about 0.45 seconds, leaving some 177 steps of 0.02 seconds at rest. More
  // than 150 stays therefore shows that they go on while it lies still.
  EXPECT_GT(ball.stays, 150);
  body.AddForce({0, 9, 0}, ForceMode::Impulse);
  RunSeconds(0.3f);

  EXPECT_THAT(ball.events, ElementsAre("hit Floor", "part Floor"));
  EXPECT_THAT(floor.events, ElementsAre("hit Ball", "part Ball"));
  EXPECT_THAT(ball.impact.point, IsNear({2, 0, 0}, 0.1f));
  EXPECT_THAT(ball.impact.normal, IsNear(kUp));
  EXPECT_THAT(floor.impact.normal, IsNear(-kUp));
  // Falling 1 unit gives a speed of √(2 · 9.81 · 1), about 4.4. It is positive because each side
  // is told the other's velocity relative to its own.
  EXPECT_THAT(ball.impactVelocity, IsNear({0, 4.4f, 0}, 0.3f));
  EXPECT_THAT(floor.impactVelocity, IsNear(-ball.impactVelocity));
}

TEST_F(Contacts, OnlyTheTouchingPartOfABodyAndTheBodyAreTold) {
  const auto& bowl = AddBowl({0, 3, 0}, 3).object().Add<ContactLog>();
  Object& doll = NewObject("Doll", {0, 1, 0});
  // Keeps the doll upright over the lowest point of the bowl, so that the foot lands there and the
  // head touches nothing.
  doll.Add<RigidBody>().constraints = Freeze::Rotation | Freeze::PositionX | Freeze::PositionZ;
  doll.AddChild("Head", kUp).Add<SphereCollider>();
  doll.AddChild("Foot").Add<SphereCollider>();
  const auto& whole = doll.Add<ContactLog>();
  const auto& head = doll.Child(0).Add<ContactLog>();
  const auto& foot = doll.Child(1).Add<ContactLog>();
  RunSeconds(1);

  // The bowl is told the name of the touching child, not that of the body, Doll.
  EXPECT_THAT(bowl.events, ElementsAre("hit Foot"));
  EXPECT_THAT(whole.events, ElementsAre("hit Bowl"));
  EXPECT_THAT(foot.events, ElementsAre("hit Bowl"));
  EXPECT_THAT(head.events, IsEmpty());
}

TEST_F(Contacts, ATweenedKinematicBodySetsOffStaticAndKinematicTriggers) {
  const auto& zone = AddZone({2, 0, 0}).object().Add<ContactLog>();
  Object& gate = AddZone({5, 0, 0}).object();
  gate.name = "Gate";
  gate.Add<RigidBody>().isKinematic = true;
  // A solid box in the same place as the zone: a kinematic body passes through it and no "hit
  // Scenery" is logged.
  NewObject("Scenery", {2, 0, 0}).Add<BoxCollider>();
  RigidBody& ball = AddBall(kZero);
  ball.isKinematic = true;
  const auto& log = ball.object().Add<ContactLog>();

  TweenMove(ball.object(), {8, 0, 0}, 1);
  RunSeconds(1.1f);
  EXPECT_THAT(log.events, ElementsAre("enter Zone", "exit Zone", "enter Gate", "exit Gate"));
  EXPECT_THAT(zone.events, ElementsAre("enter Ball", "exit Ball"));
  EXPECT_GT(zone.stays, 0);
}

TEST_F(Contacts, ATriggerEntersAnewAfterReenablingButNotWhenABodyTurnsKinematic) {
  Collider& zone = AddZone(kZero, Vec3(9));
  const auto& log = zone.object().Add<ContactLog>();
  RigidBody& ball = AddBall(kZero);
  RunFrames(3);
  ball.isKinematic = true;
  RunFrames(3);
  EXPECT_THAT(log.events, ElementsAre("enter Ball"));

  // Off and on again with no frame between still counts as a new entry, and no exit is logged.
  // Destroying the ball below adds no exit either.
  zone.SetEnabled(false);
  zone.SetEnabled(true);
  RunFrames(3);
  ball.object().Destroy();
  RunFrames(3);
  EXPECT_THAT(log.events, ElementsAre("enter Ball", "enter Ball"));
}

TEST_F(Contacts, AContinuousBodyCannotSkipAThinTrigger) {
  const auto& log = AddZone({5.5f, 0, 0}, {0.01f, 9, 9}).object().Add<ContactLog>();
  RigidBody& dart = AddBall(kZero, 0.05f);
  dart.continuous = true;
  // At 1 unit per step of 0.02 seconds the dart would stand near 5 and then 6, with the thin zone
  // at 5.5 touched by neither position.
  dart.velocity = {50, 0, 0};
  RunSeconds(0.3f);
  EXPECT_THAT(log.events, ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(Contacts, IgnoredLayersAndPairsPassThrough) {
  Collider& floor = AddFloor();
  const auto& log = floor.object().Add<ContactLog>();
  Object& ghost = AddBall({0, 1, 0}).object().SetLayer("Ghost");
  Object& stranger = AddBall({2, 1, 0}).object();
  Physics::IgnoreLayerCollision(Layer("Ghost"), kDefaultLayer);
  Physics::IgnoreCollision(stranger.Require<Collider>(), floor);
  RunSeconds(1);
  // A free fall of one second from height 1 ends near -3.9, whereas a ball held by the floor would
  // rest at 0.5.
  EXPECT_LT(ghost.Position().y, -3);
  EXPECT_LT(stranger.Position().y, -3);
  EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(Contacts, AHandlerMayRemoveWhatItTouchesOrThrow) {
  struct Trap : Component, ContactHandler {
    int caught = 0;

    void OnCollisionEnter(const Collision& collision) override {
      // Removes the ball while its contact is still being reported. The count rises before the
      // throw, so 3 means that the other two balls were reported despite the exception.
      collision.object.SetActive(false).Destroy();
      if (++caught == 1) throw std::runtime_error("The trap jammed.");
    }
  };

  const auto& trap = AddFloor().object().Add<Trap>();
  for (const float x : {0.0f, 2.0f, 4.0f}) AddBall({x, 1, 0});
  RunSeconds(1);
  EXPECT_EQ(trap.caught, 3);
  ExpectError("The trap jammed.");
}

}  // namespace
}  // namespace Hometide
