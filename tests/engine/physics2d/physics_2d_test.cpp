/*
 * Checks 2D physics on objects that live in a 3D scene: landing, rolling, triggers, ray casts and
 * scaling. Bodies move in x and y, while depth and facing must stay as the object had them. The
 * contact log is the same template that the 3D tests use.
 */
#include "engine/physics2d/physics_2d.h"

#include "tests/engine/physics/contact_log.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using Physics2DTest = EngineTest;
using ContactLog2D = BasicContactLog<Collider2D, Vec2>;
using testing::ElementsAre;

TEST_F(Physics2DTest, ARunnerLandsJumpsAndKeepsItsDepthAndFacing) {
  NewObject("Ground").Add<EdgeCollider2D>(std::vector<Vec2>{{-9, 0}, {9, 0}});
  Object& runner = NewObject("Runner", {0, 1, 7}, {0, 180, 0});
  runner.Add<BoxCollider2D>();
  auto& body = runner.Add<RigidBody2D>();
  body.gravityScale = 5;
  body.freezeRotation = true;
  const auto& log = runner.Add<ContactLog2D>();
  RunSeconds(1);
  EXPECT_THAT(runner.Position(), IsNear({0, 0.5f, 7}, 0.03f));
  EXPECT_NEAR(log.impact.normal.y, 1, 1e-3f);

  // Acting for one step of 0.02 on a mass of 1, this gives a speed of 14. Against gravity of about
  // 49 that climbs nearly 2 from the resting height of 0.5.
  body.AddForce({0, 700});
  float apex = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    apex = std::max(apex, runner.Position().y);
  }
  EXPECT_NEAR(apex, 2.4f, 0.15f);
  EXPECT_THAT(log.events, ElementsAre("hit Ground", "part Ground", "hit Ground"));
  EXPECT_THAT(runner.Forward(), IsNear(-kForward));
}

TEST_F(Physics2DTest, AWheelRollsClockwiseDownASlopeToTheRight) {
  NewObject("Slope", kZero, {0, 0, -20}).Add<BoxCollider2D>(Vec2(20, 1));
  Object& wheel = NewObject("Wheel", {0, 1.1f, 0});
  wheel.Add<CircleCollider2D>();
  const auto& body = wheel.Add<RigidBody2D>();
  RunSeconds(0.7f);
  // Rolling without slipping ties the spin to the speed through the radius of 0.5. Angular
  // velocity is in degrees, and clockwise is negative.
  EXPECT_NEAR(glm::radians(body.angularVelocity) * 0.5f, -glm::length(body.velocity), 0.05f);
  EXPECT_GT(wheel.Up().x, 0.5f);
}

TEST_F(Physics2DTest, TriggersNoticeBodiesMovedByVelocityOrByHand) {
  NewObject("Gate", {2, 0, 0}).Add<BoxCollider2D>().isTrigger = true;
  Object& car = NewObject("Car");
  car.AddChild("Bumper").Add<CircleCollider2D>();
  auto& body = car.Add<RigidBody2D>();
  body.isKinematic = true;
  body.velocity = {4, 0};
  // The log sits on the body's object while the collider is on its child, so events have to reach
  // the body.
  const auto& log = car.Add<ContactLog2D>();
  RunSeconds(1);
  body.velocity = {0, 0};
  // The car has driven from 0 to about 4, right through the gate; placing it back inside must
  // count as a second entry.
  car.SetPosition({2, 0, 0});
  RunSeconds(0.1f);
  EXPECT_THAT(log.events, ElementsAre("enter Gate", "exit Gate", "enter Gate"));
}

TEST_F(Physics2DTest, ARaySkipsWhatContainsItAndSeesMovesAtOnce) {
  NewObject("Runner", {0, 3, 0}).Add<BoxCollider2D>();
  Object& ground = NewObject("Ground").SetLayer("Ground");
  ground.Add<PolygonCollider2D>(std::vector<Vec2>{{-5, 0}, {5, 0}, {0, -1}});
  // Starts inside the runner's box, which is skipped, and meets the ground's top edge 3 below.
  const RaycastHit2D hit = Physics2D::Raycast({0, 3}, {0, -1}, 9).value();
  EXPECT_EQ(hit.object, &ground);
  EXPECT_NEAR(hit.distance, 3, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 9, ~MaskOf({"Ground"})));

  // The ground is now 10 below the start, beyond the length of 9, and no frame runs before the
  // next cast.
  ground.Translate({0, -7, 0});
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 9));
}

TEST_F(Physics2DTest, ABodyMayShrinkToNothingAndGrowAgain) {
  Object& coin = NewObject("Coin");
  // The box sits 3 to the side of the origin, so scaling moves it as well as resizing it.
  coin.Add<BoxCollider2D>(Vec2(1), Vec2(3, 0));
  coin.Add<RigidBody2D>();
  for (const float scale : {0.1f, 0.02f, 0.004f, 0.0f, 1.0f}) {
    coin.SetLocalScale(scale);
    RunFrames(6);
  }
  // Five rounds of 6 frames make half a second, in which a free fall covers about 1.2. The fall
  // must carry on even through scale 0.
  EXPECT_THAT(coin.Position(), IsNear({0, -1.2f, 0}, 0.1f));
}

}  // namespace
}  // namespace Hometide
