/*
 * Builds people and forearms in the engine fixture, lets frames or seconds of game time pass, and
 * then reads back bones, blend shape weights, baked vertices or draw calls. The camera tests skip
 * the screen: they place a camera around the head, have the face collect into a new DrawList, and
 * judge the view and opacity that result. Since view, fades and reaches carry over from one frame
 * to the next, the order of the calls within a test matters. Loops over kEveryone repeat a check
 * for the girl, the mother and the father, whose measurements are read from the person and not
 * written down here.
 */
#include "art/family/person.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace Hometide::Art {
namespace {

constexpr Who kEveryone[] = {Who::Girl, Who::Mother, Who::Father};

using FamilyTest = EngineTest;

TEST_F(FamilyTest, LivingWithoutBeingDrawnBakesNothingAndLeavesTheGamesDiceAlone) {
  // A copy, taken before anyone is created. If blinking or anything else here drew from the shared
  // stream, the two would give different numbers at the end.
  RandomStream untouched = Random::Stream();
  Object& room = NewObject("Room");
  Person& girl = AddPerson(room).Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(Vec3(1, 1, 1));
  AddForearm(room, {.who = Who::Mother}, Side::Left).Skin().SetBlendShapeWeight(0, 100);
  girl.GetHead().SurfaceAt(0, 0);

  const SkinnedMeshRenderer& face = girl.GetHead().Face();
  // Only equality will do: a blink has to shut the eyes fully within 6 seconds and then open them
  // fully again within 0.3.
  EXPECT_TRUE(RunUntil([&] { return face.GetBlendShapeWeight(kFaceBlink) == 100; }, 6));
  EXPECT_TRUE(RunUntil([&] { return face.GetBlendShapeWeight(kFaceBlink) == 0; }, 0.3f));

  // Comes last, so that a bake set off by the pose, the mood, the gaze, the surface query or the
  // blink would be caught.
  for (const auto& renderer : room.GetAllInChildren<MeshRenderer>()) {
    EXPECT_TRUE(renderer->mesh->IsPending()) << renderer->object().name;
  }
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(FamilyTest, AMoodReplacesTheLastAndThenLeavesTheFaceToTheGame) {
  Person& girl = AddPerson().SetMood(Mood::Upset, 0);
  SkinnedMeshRenderer& face = girl.GetHead().Face();
  girl.SetMood(Mood::Smile);
  RunSeconds(0.3f);
  // The old mood has to be back at exactly 0 while the new one is at 100, or both expressions
  // would mix on one face.
  EXPECT_EQ(face.GetBlendShapeWeight(kFaceUpset), 0);
  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(kFaceSmile), 100);

  // Must be off before the weights are set: the six seconds below are long enough for a blink,
  // which would overwrite the 70.
  girl.GetHead().blinks = false;
  face.SetBlendShapeWeight(kFaceSmile, 40);
  face.SetBlendShapeWeight(kFaceBlink, 70);
  RunSeconds(6);
  EXPECT_EQ(face.GetBlendShapeWeight(kFaceSmile), 40);
  EXPECT_EQ(face.GetBlendShapeWeight(kFaceBlink), 70);
}

TEST_F(FamilyTest, EachCameraSeesTheFaceFromWhereItStandsAndAHeadAtALimitDoesNotFlicker) {
  for (const Who who : kEveryone) {
    // Off the origin and turned by 130 degrees, so that a view worked out in world space instead
    // of the head's own would fail.
    Person& person = AddPerson({.who = who}, {1, 0, 2}, 130);
    FaceRenderer& face = person.GetHead().Face();
    const Object& head = person.GetHead().object();
    Camera& camera = NewObject("Camera").Add<Camera>();
    // `yaw` is round from ahead toward the person's right, `pitch` up.
    const auto seenFrom = [&](float yaw, float pitch) {
      // The offset is in the head's space: yaw 90 and pitch 0 give (3, 0, 0), straight out to the
      // right. Pitch is negated because a positive turn about x tips forward down.
      camera.object()
          .SetPosition(head.TransformPoint(Euler(-pitch, yaw, 0) * kForward * 3.0f))
          .LookAt(head.Position());
      // A new list for each look keeps the count at one call. The view depends on the list's
      // camera, so ShownView is read only after Collect.
      DrawList list{camera, {}};
      face.Collect(list);
      EXPECT_EQ(list.calls.size(), 1u);
      EXPECT_EQ(face.BlendShapeCount(), kFaceShapeCount);
      return face.ShownView();
    };

    // The order matters, because a case starts from the view the one before it left behind. Yaw 71
    // stands here twice: coming from Front it gives TurnedRight, but after 82 has brought Right it
    // stays Right.
    const struct {
      float yaw, pitch;
      FaceView view;
    } kCases[] = {
        {0, 0, FaceView::Front},
        {30, 10, FaceView::Front},
        {-30, 0, FaceView::Front},
        {50, 15, FaceView::TurnedRight},
        {90, 0, FaceView::Right},
        {90, 20, FaceView::Right},
        {-55, 0, FaceView::TurnedLeft},
        {-100, 0, FaceView::Left},
        {90, 75, FaceView::Front},  // looking down on her
        // Each face holds a little past its range, in either direction.
        {46, 0, FaceView::TurnedRight},
        {37, 0, FaceView::TurnedRight},
        {32, 0, FaceView::Front},
        {71, 0, FaceView::TurnedRight},
        {77, 0, FaceView::TurnedRight},
        {82, 0, FaceView::Right},
        {71, 0, FaceView::Right},
    };

    for (const auto& [yaw, pitch, view] : kCases) {
      EXPECT_EQ(seenFrom(yaw, pitch), view) << "from " << yaw << ", " << pitch;
    }

    // A profile lies on the side it is seen from, and it blinks.
    for (const auto& [yaw, view] : {std::pair{90.0f, FaceView::Right}, std::pair{-90.0f, FaceView::Left}}) {
      // Has to come before the meshes are read, since it brings up the profile whose vertices are
      // tested.
      EXPECT_EQ(seenFrom(yaw, 0), view);
      // Returns the vertices by value, so the open eyes are kept whatever the next pose does to
      // the mesh.
      const auto shown = [&](float blink) {
        face.SetBlendShapeWeight(kFaceBlink, blink);
        return face.PosedMesh().Data().vertices;
      };
      const std::vector<Vertex> open = shown(0), shut = shown(100);
      float farthest = 0;
      for (size_t i = 0; i < open.size(); ++i) {
        // Multiplying by yaw covers both sides with one test: at 90 x must be positive, at -90
        // negative. Fully transparent vertices may lie anywhere.
        if (open[i].color.a > 0) EXPECT_GT(open[i].position.x * yaw, 0) << "vertex " << i;
        farthest = std::max(farthest, Distance(open[i].position, shut[i].position));
      }
      EXPECT_GT(farthest, 0.1f);
      face.SetBlendShapeWeight(kFaceBlink, 0);
    }
  }
}

// A camera that goes round her sees the old face melt away and the new one come, never two at once; one that
// jumps sees the new face at once.
TEST_F(FamilyTest, ACameraGoingRoundSeesTheFaceChangeSmoothlyAndOneThatJumpsAtOnce) {
  Person& person = AddPerson({.who = Who::Girl}, {0, 0, 0}, 0);
  FaceRenderer& face = person.GetHead().Face();
  const Object& head = person.GetHead().object();
  Camera& camera = NewObject("Camera").Add<Camera>();
  const auto drawFrom = [&](float yaw) {
    camera.object()
        .SetPosition(head.TransformPoint(Euler(0, yaw, 0) * kForward * 3.0f))
        .LookAt(head.Position());
    DrawList list{camera, {}};
    face.Collect(list);
    EXPECT_EQ(list.calls.size(), 1u);
    // EXPECT_EQ carries on after a failure, so an empty list must not be indexed. A call without a
    // material counts as opaque.
    const Material* material = list.calls.empty() ? nullptr : list.calls[0].material;
    return std::pair{face.mesh, material ? material->GetColor().a : 1.0f};
  };

  const auto [side, sideOpacity] = drawFrom(100);
  EXPECT_EQ(sideOpacity, 1);
  std::vector<float> opacities;
  bool changed = false;
  // Round to the turned face, and then still while the new face comes.
  for (int step = 0; step <= 70; ++step) {
    RunFrames();
    // One degree a frame from 100 to 50, reached at step 50; the last 20 steps stand still so that
    // the fade can finish.
    const float yaw = std::max(100.0f - step, 50.0f);
    const auto [mesh, opacity] = drawFrom(yaw);
    // Tested before `changed` is updated, so the first frame with a new mesh passes and only a
    // return to the side face fails.
    EXPECT_FALSE(changed && mesh == side) << "the side face came back at " << yaw;
    changed |= mesh != side;
    opacities.push_back(opacity);
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(opacities.back(), 1);
  EXPECT_LT(*std::ranges::min_element(opacities), 0.5f) << "it faded";
  for (size_t i = 1; i < opacities.size(); ++i) {
    EXPECT_LE(std::abs(opacities[i] - opacities[i - 1]), 0.5f) << "a step of the fade is a jump";
  }

  // No frame runs between this look and the last, yet the face must be opaque at once: 150 degrees
  // in one go is a jump, not a fade.
  const auto [jumped, jumpedOpacity] = drawFrom(-100);
  EXPECT_NE(jumped, side);
  EXPECT_EQ(jumpedOpacity, 1);
}

// Round her head and back, one frame at a time, at the pace of a camera that swings round to a mirror: each
// change of view melts, but in no frame is her head drawn without a face.
TEST_F(FamilyTest, ACameraSwingingRoundHerHeadSeesAFaceInEveryFrame) {
  Person& person = AddPerson({.who = Who::Girl}, {0, 0, 0}, 0);
  FaceRenderer& face = person.GetHead().Face();
  const Object& head = person.GetHead().object();
  Camera& camera = NewObject("Camera").Add<Camera>();
  int changes = 0;
  FaceView last = FaceView::Front;
  // The paces take 121, 61 and 41 frames to go once round, the second the other way. Each round
  // ends at 360 degrees, where the next begins, so the camera never jumps between them.
  for (const float pace : {3.0f, -6.0f, 9.0f}) {  // degrees a frame
    for (int frame = 0; frame * std::abs(pace) <= 360; ++frame) {
      RunFrames();
      const float yaw = pace * frame;
      camera.object()
          .SetPosition(head.TransformPoint(Euler(0, yaw, 0) * kForward * 3.0f))
          .LookAt(head.Position());
      DrawList list{camera, {}};
      face.Collect(list);
      // An ASSERT, because the next line reads the first call.
      ASSERT_EQ(list.calls.size(), 1u) << "from " << yaw;
      const Material* material = list.calls[0].material;
      EXPECT_GE(material ? material->GetColor().a : 1.0f, 0.3f) << "her face all but went at " << yaw;
      changes += face.ShownView() != last;
      last = face.ShownView();
    }
  }
  // Four changes a round on average, which proves that the opacity limit above was tried while
  // views were changing.
  EXPECT_GE(changes, 12);
}

TEST_F(FamilyTest, TheGripFollowsItsTargetOnATurnedAndScaledPerson) {
  for (const Who who : kEveryone) {
    for (const Side side : {Side::Left, Side::Right}) {
      Person& person = AddPerson(NewObject("Stage").SetLocalScale(3), {.who = who}, {1, 0, 2}, 130);
      const Physique& body = person.Measurements();
      // In front of the shoulder on the hand's own side, and at 0.8 of the arm's reach, so that
      // the arm can get there.
      const Vec3 ahead(SignOf(side) * body.shoulderX, body.chestY, body.ArmReach() * 0.8f);
      Object& handle = NewObject("Handle");
      // Called before the handle is put in place, so the grip has to follow the handle and not
      // remember where it was.
      person.Reach(side, handle);
      handle.SetPosition(person.object().TransformPoint(ahead));
      RunSeconds(0.4f);
      EXPECT_THAT(person.Grip(side).Position(), IsNear(handle.Position(), 0.01f));

      person.Reach(side, handle, 1, HandRotation(side, person.object().Forward(), kUp));
      RunFrames();
      EXPECT_THAT(person.Grip(side).Position(), IsNear(handle.Position(), 0.01f));
      EXPECT_GT(handle.Position().y, person.GetBone(ArmOf(side).hand).Position().y) << "the palm is up";

      // The target goes while the hand still reaches for it; two frames have to pass without harm
      // before the release.
      handle.Destroy();
      RunFrames(2);
      person.Release(side);
      RunFrames();
      // waistY is in the person's own units, so it is multiplied by the stage's scale of 3 to
      // compare with a world height.
      EXPECT_LT(person.Grip(side).Position().y, body.waistY * 3);
    }
  }
}

TEST_F(FamilyTest, FeetStayOnTheFloorExceptInAJumpWhichEndsInIdle) {
  for (const Who who : kEveryone) {
    Person& person = AddPerson({.who = who});
    // Zero while the lower foot stands on the floor, so a step in Walk may lift the other one.
    const auto clearance = [&] {
      return std::min(person.GetBone(Bone::LeftFoot).Position().y,
                      person.GetBone(Bone::RightFoot).Position().y) -
             person.Measurements().ankleY;
    };
    for (const Pose pose : {Pose::Walk, Pose::Aim, Pose::Sulk, Pose::SitStill, Pose::Idle}) {
      person.Play(pose, 0);
      for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        ASSERT_NEAR(clearance(), 0, 0.015f) << NameOf(pose);
      }
    }
    person.Play(Pose::Jump, 0.05f);
    // By now the jump is in the air; 0.7 seconds later it must have gone over to Idle with no
    // further call to Play.
    RunSeconds(0.28f);
    EXPECT_GT(clearance(), 0.2f);
    RunSeconds(0.7f);
    EXPECT_EQ(person.GetAnimator().CurrentState().name, "Idle");
  }
}

TEST_F(FamilyTest, ThePressShapeBringsTheThumbWhereThePressPoseDoes) {
  Hand& hand = AddForearm(NewObject("Player"), {}, Side::Left);
  const auto posed = [&](HandPose pose, float press) {
    hand.SetPose(pose, 0);
    hand.Skin().SetBlendShapeWeight(0, press);
    return hand.Skin().PosedMesh().Data().vertices;
  };
  const std::vector<Vertex> pressed = posed(HandPose::Press, 0);
  const auto farthestFromPressed = [&](const std::vector<Vertex>& other) {
    float farthest = 0;
    for (size_t i = 0; i < other.size(); ++i)
      farthest = std::max(farthest, Distance(other[i].position, pressed[i].position));
    return farthest;
  };
  // Shows that the two poses really differ, without which the next check would prove nothing.
  EXPECT_GT(farthestFromPressed(posed(HandPose::Hold, 0)), 0.1f);
  EXPECT_LT(farthestFromPressed(posed(HandPose::Hold, 100)), 0.02f);
}

TEST_F(FamilyTest, EveryoneBakesWholeAndWithinTheTriangleBudget) {
  for (const Who who : kEveryone) {
    Person& person = AddPerson({.who = who});
    size_t triangles = 0;
    for (const auto& renderer : person.object().GetAllInChildren<MeshRenderer>()) {
      const MeshData& mesh = renderer->mesh->Data();
      triangles += mesh.TriangleCount();

      for (const BoneWeights& skin : mesh.skin) {
        // Weights that do not add up to 1 would pull the vertex out of place as soon as its bones
        // move.
        ASSERT_NEAR(skin.weights[0] + skin.weights[1] + skin.weights[2] + skin.weights[3], 1, 1e-4f);
      }
      for (const BlendShape& shape : mesh.blendShapes)
        EXPECT_EQ(shape.positions.size(), mesh.vertices.size());
    }
    // The lower limit catches a body part that baked to nothing.
    EXPECT_GT(triangles, 10000u);
    EXPECT_LT(triangles, 18000u);
  }
}

}  // namespace
}  // namespace Hometide::Art
