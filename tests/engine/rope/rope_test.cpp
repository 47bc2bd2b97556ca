/*
 * Simulates ropes for a few seconds and checks where they come to rest and how they wind round
 * each other. Hang makes a rope in the fixture's solver with its top fixed and its end free or
 * tied to a holder, which a test then turns, pulls or leaves alone. Winding measures the result
 * from the paths, so a rope that slipped through another shows up as lost turns.
 */
#include "engine/core/time.h"
#include "engine/rope/rope_solver.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

class RopeTest : public EngineTest {
protected:
  static constexpr int kParticles = 32;

  /// A rope from a fixed point down to `end`, where it is attached to `holder` if there is one.
  Rope& Hang(Vec3 top, Vec3 end, Object* holder, RopeBlueprint blueprint = {}) {
    // The points given here replace those of the blueprint, which otherwise sets radius, phase and
    // slack.
    blueprint.points = RopeBlueprint::Through({top, end}, kParticles);
    Object& object = NewObject("Rope");
    Rope& rope = object.Add<Rope>(solver, blueprint);
    // The rope's own object stays where it is, which is what fixes the top.
    rope.Attach(0, object);
    if (holder) rope.Attach(kParticles - 1, *holder);
    return rope;
  }

  /// How often two ropes wind round each other: their linking integral.
  static float Winding(const Rope& a, const Rope& b) {
    float solidAngle = 0;
    constexpr int kSamples = 300;
    const RopePath pathA = a.Path();
    const RopePath pathB = b.Path();
    for (int i = 0; i < kSamples; ++i) {
      const Vec3 a0 = pathA.PointAt(1.0f * i / kSamples);
      const Vec3 a1 = pathA.PointAt((i + 1.0f) / kSamples);
      for (int j = 0; j < kSamples; ++j) {
        const Vec3 b0 = pathB.PointAt(1.0f * j / kSamples);
        const Vec3 b1 = pathB.PointAt((j + 1.0f) / kSamples);
        // The vector between the middles of the two pieces. Summed over all pairs, the terms come
        // to 4 pi for each full turn, and the sign, dropped at the end, tells the direction.
        const Vec3 apart = (a0 + a1 - b0 - b1) / 2.0f;
        solidAngle += Dot(apart, Cross(a1 - a0, b1 - b0)) / std::pow(Length(apart), 3.0f);
      }
    }
    return std::abs(solidAngle) / (4 * kPi);
  }

  void Turn(Object& holder, float degrees, float degreesPerSecond) {
    for (float turned = 0; turned < degrees; turned += degreesPerSecond * kFrame) {
      // The holder turns in small steps so that the ropes can follow; a jump by whole turns would
      // leave it as it was.
      holder.SetEulerAngles({0, turned, 0});
      RunFrames();
    }
    // The loop ends before setting the full angle, so it is set here exactly.
    holder.SetEulerAngles({0, degrees, 0});
  }

  RopeSolver& solver = NewObject("Solver").Add<RopeSolver>();
};

TEST_F(RopeTest, FallsToHangAtItsRestLength) {
  solver.damping = 3;
  // The rope starts out level, 2 units long with a free end, so at rest its middle hangs 1 unit
  // below the top.
  Rope& rope = Hang({0, 2, 0}, {2, 2, 0}, nullptr);
  RunSeconds(5);
  EXPECT_NEAR(rope.CurrentLength(), rope.RestLength(), 0.03f);
  const RopeSection middle = rope.Path().SectionAt(0.5f);
  EXPECT_THAT(middle.position, IsNear({0, 1, 0}, 0.03f));
  EXPECT_THAT(middle.tangent, IsNear(kDown, 0.03f));
  EXPECT_THAT(middle.normal, IsNear(kForward, 0.03f));
}

TEST_F(RopeTest, WoundRopesKeepTheirWindingWhenPulledUnlessTheyShareAPhase) {
  for (const int otherPhase : {2, 1}) {
    // The pairs stand at x = 10 and x = 5, so the second does not touch the first.
    const Vec3 at{5 * otherPhase, 0, 0};
    Object& holder = NewObject("Holder", at);
    Rope& left = Hang(at + Vec3(-0.3f, 2, 0), at + Vec3(-0.3f, 0, 0), &holder, {.phase = 1});
    Rope& right = Hang(at + Vec3(0.3f, 2, 0), at + Vec3(0.3f, 0, 0), &holder, {.phase = otherPhase});
    Turn(holder, 3 * 360, 400);
    for (float pull = 1; pull < 2.5f; pull += kFrame) {
      // Scaling the holder moves the tied ends apart as it goes down, which pulls the wound ropes
      // tight.
      holder.SetLocalScale(pull).SetPosition(at + kDown * (pull - 1));
      RunFrames();
    }
    RunSeconds(2);
    // Ropes of different phases collide and keep the 3 turns; with the same phase they pass
    // through each other and end with none.
    EXPECT_NEAR(Winding(left, right), otherPhase == 1 ? 0 : 3, 0.3f) << "phase " << otherPhase;
  }
}

TEST_F(RopeTest, ThinRopesKeepTheirWindingInAWhirl) {
  Time::SetFixedDelta(0.005f);
  Object& holder = NewObject("Holder");
  Rope& left = Hang({-0.3f, 1.5f, 0}, {-0.3f, 0, 0}, &holder, {.radius = 0.025f, .phase = 1});
  Rope& right = Hang({0.3f, 1.5f, 0}, {0.3f, 0, 0}, &holder, {.radius = 0.025f, .phase = 2});
  RunFrames();
  solver.StartRoutine([&]() -> Routine {
    // At 12.5 degrees a step this takes 116 steps, or 1450 degrees, which is close to 4 turns. At
    // 0.005 seconds a step it lasts 0.58 seconds, well within the run below.
    for (float turned = 0; turned < 4 * 360; turned += 12.5f) {
      holder.RotateLocal({0, 12.5f, 0});
      co_await NextFixedStep();
    }
  });
  RunSeconds(1.5f);
  Time::SetFixedDelta(Time::kDefaultFixedDelta);
  RunSeconds(2);
  EXPECT_NEAR(Winding(left, right), 4, 0.3f);
}

TEST_F(RopeTest, RestsOnCollidersWhileTheyAreActive) {
  Object& floor = NewObject("Floor", {0, -0.5f, 0});
  Object& bar = NewObject("Bar", {0, 0.5f, 0}, {90, 0, 0});
  solver.colliders = {&floor.Add<BoxCollider>(Vec3(10, 1, 10)), &bar.Add<CapsuleCollider>(0.2f, 3.0f)};
  solver.damping = 3;
  Object& holder = NewObject("Holder");
  Rope& rope = Hang({-2, 0.8f, 0}, {2, 0.8f, 0}, &holder, {.slack = 1.2f});
  RunSeconds(3);
  // The bar's top is at 0.5 + 0.2 and the rope's centre lies its radius of 0.05 above it. Without
  // the bar it rests on the floor, whose top is at 0.
  EXPECT_NEAR(rope.Path().PointAt(0.5f).y, 0.75f, 0.03f);
  bar.SetActive(false);
  RunSeconds(3);
  EXPECT_NEAR(rope.Path().PointAt(0.5f).y, 0.05f, 0.01f);
}

TEST_F(RopeTest, AForceFieldBlowsAlongItsForwardAxis) {
  solver.gravity = kZero;
  solver.damping = 3;
  // A turn of 90 degrees about y points forward along +x, so without gravity the rope's free end
  // is blown out to (1, 1, 0).
  solver.forceFields = {&NewObject("Field", kZero, {0, 90, 0}).Add<RopeForceField>(20.0f)};
  Rope& rope = Hang({0, 1, 0}, kZero, nullptr);
  RunSeconds(4);
  EXPECT_THAT(rope.Path().PointAt(1), IsNear({1, 1, 0}, 0.05f));
}

}  // namespace
}  // namespace Hometide
