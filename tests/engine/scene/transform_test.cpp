/*
 * Checks the rotation conventions and how world poses pass down through parents, against numbers
 * worked out by hand.
 */
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
  // Z takes right to up, X takes up to forward, and Y takes forward to right.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(LookRotation(kLeft) * kRight, IsNear(kForward));
  EXPECT_THAT(ToEuler(Euler(-20, 130, 45)), IsNear({340, 130, 45}));
  // At a pitch of 90 or -90 many angles describe one rotation, so the rotations are compared, not
  // the angles.
  for (const Vec3 upright : {Vec3(90, 30, 10), Vec3(-90, 200, 70)}) {
    EXPECT_NEAR(Angle(Euler(ToEuler(Euler(upright))), Euler(upright)), 0, 0.1f);
  }
}

TEST_F(TransformTest, ChildrenFollowAndReparentingKeepsTheWorldPose) {
  Object& parent = NewObject("Parent", {1, 0, 0}, {0, 90, 0}).SetLocalScale(2);
  Object& leaf = parent.AddChild("Child", {0, 0, 1}).AddChild("Leaf", {0, 1, 0});
  // The local (0, 1, 1) doubles to (0, 2, 2), turns to (2, 2, 0) and moves by (1, 0, 0).
  EXPECT_THAT(leaf.Position(), IsNear({3, 2, 0}));

  const uint32_t version = leaf.TransformVersion();
  parent.Translate(kUp);
  EXPECT_NE(leaf.TransformVersion(), version);

  leaf.SetParent(&NewObject("Other", {5, 5, 5}, {40, 10, 0}).SetLocalScale(0.5f));
  EXPECT_THAT(leaf.Position(), IsNear({3, 3, 0}));
  EXPECT_THAT(leaf.Forward(), IsNear(kRight));
  EXPECT_THAT(leaf.WorldScale(), IsNear({2, 2, 2}));
}

}  // namespace
}  // namespace Hometide
