/*
 * Checks how a camera maps the world to the screen and back, how its view fits other screen
 * shapes, which camera is the main one, and how a blender moves between rigs. The projection tests
 * ask the camera directly, while the blender test steps frames, because its pose depends on time.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/camera_rig.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, SpaceIsLeftHandedAndTheScreenStartsAtTheBottomLeft) {
  auto& camera = NewObject("Camera", {0, 0, -10}).Add<Camera>();
  camera.fieldOfView = 90;
  // The numbers fit a screen of 540 by 960. At 90 degrees and distance 10, half the height is 10
  // units, so one unit is 48 pixels: x = 270 + 48 and y = 480 + 5 * 48.
  EXPECT_THAT(camera.WorldToScreenPoint({1, 5, 0}), IsNear({318, 720, 10}, 0.01f));
  camera.object().SetPose({0, 10, 0}, Euler(90, 0, 0));
  EXPECT_THAT(camera.WorldToScreenPoint({1, 0, 5}), IsNear({318, 720, 10}, 0.01f));
}

TEST_F(CameraTest, RaysAndPointsLeadBackToWhatWasProjected) {
  auto& camera = NewObject("Camera", {1, 6, -7}, {35, 10, 5}).Add<Camera>();
  camera.viewport = {{0.2f, 0.1f}, {1, 0.8f}};
  const Vec3 world{2, 0.5f, 1};
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_THAT(ray.At(Distance(ray.origin, world)), IsNear(world));
  }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthOfTheViewAndAWideOneItsHeight) {
  auto& camera = NewObject("Camera").Add<Camera>();
  const Vec2 composed = camera.HalfExtentAt(10);
  Screen::Resize({540, 1200});
  EXPECT_FLOAT_EQ(camera.HalfExtentAt(10).x, composed.x);
  Screen::Resize({900, 1200});
  EXPECT_FLOAT_EQ(camera.HalfExtentAt(10).y, composed.y);
}

TEST_F(CameraTest, TheMainCameraIsKnownWhileItsSceneIsBeingBuilt) {
  NewObject("Overlay").Add<Camera>().clear = Camera::Clear::Depth;
  BuildWhole([] {
    const auto& camera = NewObject("Camera").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
  });
}

TEST_F(CameraTest, TheBlenderCutsToTheFirstRigAndEasesToTheNextEvenInMidBlend) {
  Object& eye = NewObject("Camera");
  const auto& camera = eye.Add<Camera>();
  eye.Add<CameraBlender>(2.0f);
  NewObject("Wide", {0, 0, -10}).Add<CameraRig>(40.0f);
  RunFrames();
  EXPECT_THAT(eye.Position(), IsNear({0, 0, -10}));

  Object& close = NewObject("Close", {0, 0, -2});
  close.Add<CameraRig>(20.0f);
  RunFrames(60);
  // Halfway through the blend, z lies midway between -10 and -2, and the field of view midway
  // between 40 and 20.
  EXPECT_THAT(eye.Position(), IsNear({0, 0, -6}));
  EXPECT_NEAR(camera.fieldOfView, 30, 0.01f);

  // The new blend must start at the current pose, so the next frame may not jump.
  close.SetActive(false);
  RunFrames();
  EXPECT_THAT(eye.Position(), IsNear({0, 0, -6}, 0.01f));
  RunSeconds(2);
  EXPECT_THAT(eye.Position(), IsNear({0, 0, -10}));
}

}  // namespace
}  // namespace Hometide
