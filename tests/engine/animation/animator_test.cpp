/*
 * Plays small clips on a toy skeleton and reads the bones back after simulated time. Clips move
 * the bones first, through states, fades, blends and masked layers; limbs and look-at then bend
 * the result. The numbers are chosen so that each expected pose can be worked out by hand.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

/// A chest with a head, and an arm of two unit bones that hangs straight down.
class AnimatorTest : public EngineTest {
protected:
  // A single key at time 0 holds the offset for the whole clip. The head rests at x = 0, so HeadX
  // reads the offset itself.
  static Clip HeadAt(std::string name, float x, float seconds = 1) {
    return Clip(std::move(name), seconds).MoveBy("Head", {{0, {x, 0, 0}}});
  }

  std::string StateAfter(float seconds) {
    RunSeconds(seconds);
    return animator.CurrentState().name;
  }

  float HeadX() const { return head.LocalPosition().x; }

  Object& root = NewObject("Root");
  Object& chest = root.AddChild("Chest");
  Object& head = chest.AddChild("Head", kUp);
  Object& shoulder = chest.AddChild("Shoulder");
  Object& elbow = shoulder.AddChild("Elbow", kDown);
  Object& hand = elbow.AddChild("Hand", kDown);
  Animator& animator = root.Add<Animator>();
};

TEST_F(AnimatorTest, FollowsTriggersBoolsExitTimesAndAnyState) {
  animator.AddState(Clip("Idle", 1).Loop()).AddState(Clip("Jump", 0.5f)).AddState(Clip("Dead", 2));
  animator.AddTransition(kAnyState, "Dead").When("dead");
  animator.AddTransition("Idle", "Jump").When("jump").WhenAbove("energy", 0.5f);
  // With no condition, this transition waits for the end of the 0.5 s jump: still in Jump after
  // 0.4 s, back in Idle after 0.7 s.
  animator.AddTransition("Jump", "Idle");
  animator.Play("Idle");
  animator.SetTrigger("jump");
  EXPECT_EQ(StateAfter(2), "Idle");
  animator.SetFloat("energy", 1);
  EXPECT_EQ(StateAfter(0.4f), "Jump") << "the trigger waits until it is used";
  EXPECT_EQ(StateAfter(0.3f), "Idle") << "and is then used up";
  animator.SetBool("dead", true);
  EXPECT_EQ(StateAfter(1), "Dead");
  // "dead" is still true here. Entering Dead again through kAnyState would keep restarting it, and
  // the time would not reach 1 s of 2.
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 1e-3f) << "a state does not re-enter itself";
}

TEST_F(AnimatorTest, KnowsTheNewStateAtOnce) {
  animator.AddState(HeadAt("Show", 1, 1.2f)).Play("Show", 1);
  // No frame has run yet: Play must change the state itself, not leave that to the next update.
  EXPECT_EQ(animator.CurrentState().length, 1.2f);
  animator.Play("Hide");
  ExpectError("no animator state \"Hide\"");
  EXPECT_EQ(animator.CurrentState().name, "Show");
}

TEST_F(AnimatorTest, CrossFadesEvenWhenInterruptedAndLetsGoAtRest) {
  animator.AddState(HeadAt("Left", -4)).AddState(HeadAt("Right", 8)).AddState(Clip("Rest", 0)).Play("Left");
  animator.CrossFade("Right", 1);
  RunSeconds(0.5f);
  // Halfway from -4 to 8.
  EXPECT_NEAR(HeadX(), 2, 1e-3f);
  animator.CrossFade("Rest", 1);
  RunFrames();
  // The second fade has to start from the mixed pose at 2. Starting from either clip would make
  // the head jump to -4 or 8.
  EXPECT_NEAR(HeadX(), 2, 0.35f);
  RunSeconds(1.1f);
  EXPECT_EQ(head.LocalPosition(), kUp);
  // Rest has no tracks, so once the fade is over the animator must stop writing the head, or this
  // position would be overwritten.
  head.SetLocalPosition(kRight);
  RunFrames();
  EXPECT_EQ(head.LocalPosition(), kRight);
}

TEST_F(AnimatorTest, BlendStatesMixByTheirParameter) {
  animator.AddBlendState("Move", "Forward", {{0, HeadAt("Idle", 0, 2)}, {1, HeadAt("Walk", 4, 1)}})
      .Play("Move");
  // Values outside the thresholds are clamped: -1 gives Idle's 0 and 3 gives Walk's 4, while 0.25
  // gives a quarter of 4.
  for (const auto& [forward, x] : {std::pair{-1.f, 0.f}, {0.25f, 1.f}, {3.f, 4.f}}) {
    animator.SetFloat("Forward", forward);
    RunFrames();
    EXPECT_NEAR(HeadX(), x, 1e-3f);
  }
}

TEST_F(AnimatorTest, LayersOverrideByWeightWithinTheirMask) {
  animator.AddState(HeadAt("Base", 1).RotateBy("Elbow", {{0, {20, 0, 0}}})).Play("Base");
  AnimatorLayer& arm = animator.AddLayer({"Shoulder"});
  arm.AddState(HeadAt("Wave", 9).RotateBy("Elbow", {{0, {60, 0, 0}}}));
  arm.weight = 0.5f;
  animator.Play("Wave");
  RunFrames();
  // Halfway from the base's 20 to the wave's 60. The head is not below Shoulder, so it keeps the
  // base's 1 and ignores the wave's 9.
  EXPECT_NEAR(elbow.LocalEuler().x, 40, 0.01f);
  EXPECT_EQ(HeadX(), 1);
  arm.Stop(0.1f);
  RunSeconds(0.2f);
  EXPECT_NEAR(elbow.LocalEuler().x, 20, 0.01f);
}

TEST_F(AnimatorTest, LimbReachesItsGoalWithTheElbowTowardsThePole) {
  root.SetPose({5, 0, 0}, Euler(0, 90, 0)).SetLocalScale(2);
  TwoBoneIk& arm = animator.AddLimb("Arm", shoulder, elbow, hand);
  Vec3 goal{5, 0, 2};
  // The goal is captured by reference, so the later change to it is picked up without a new
  // handler.
  animator.onIk += [&] { animator.Limb("Arm").Reach(goal); };
  arm.Turn(Euler(0, 0, 90));
  RunFrames();
  EXPECT_THAT(hand.Position(), IsNear(goal));
  EXPECT_THAT(hand.Right(), IsNear(kUp));
  // The root's scale makes both bones 2 long and the goal is 2 away: an equilateral triangle, with
  // the elbow halfway along z and sqrt(4 - 1) to the side.
  EXPECT_THAT(elbow.Position(), IsNear({5 - std::sqrt(3.f), 0, 1})) << "backwards, as the root faces";

  arm.pole = Vec3(5, 9, 0);
  RunFrames();
  EXPECT_THAT(elbow.Position(), IsNear({5, std::sqrt(3.f), 1}));
  goal = {5, 0, -1000};
  RunFrames();
  // Out of reach, so the arm points straight at the goal at its full length of 4.
  EXPECT_THAT(hand.Position(), IsNear({5, 0, -4}));
}

TEST_F(AnimatorTest, IkDoesNotBuildUpOnBonesThatNoClipDrives) {
  animator.AddLimb("Arm", shoulder, elbow, hand).Reach({0, 0, 1}, 0.5f);
  animator.lookAt.bones = {{.object = head, .maxAngle = 60}};
  animator.lookAt.Look({10, 1, 0}, 0.5f);
  RunSeconds(1);
  // Half weight stops midway between the resting hand at (0, -2, 0) and the goal. Starting each
  // frame from the last result would creep on to the goal instead.
  EXPECT_THAT(hand.Position(), IsNear({0, -1, 0.5f}));
  // The target is 90 degrees to the right, limited to 60, then halved by the weight.
  EXPECT_NEAR(head.EulerAngles().y, 30, 0.01f);

  animator.Limb("Arm").Release();
  animator.lookAt.weight = 0;
  RunFrames();
  EXPECT_THAT(hand.Position(), IsNear({0, -2, 0}));
  EXPECT_THAT(head.Forward(), IsNear(kForward));
}

TEST_F(AnimatorTest, LookAtSharesTheTurnAlongItsBones) {
  animator.lookAt.bones = {{.object = chest, .share = 0.25f}, {.object = head}};
  animator.lookAt.Look({10, 1, 10});
  RunFrames();
  // The chest takes a quarter of the 45 degrees, and the head turns by what is left.
  EXPECT_NEAR(chest.EulerAngles().y, 45 / 4.f, 0.1f);
  EXPECT_THAT(head.Forward(), IsNear(Normalized(Vec3(10, 1, 10) - head.Position())));
}

}  // namespace
}  // namespace Hometide
