/*
 * Checks the parts of the hair demo: scripted movement, the viewer's camera, wind gusts and the
 * debugging aids. The first three run on small objects of their own, and the last builds the whole
 * scene.
 */
#include "engine/core/screen.h"
#include "engine/debug/debug_options.h"
#include "engine/render/frame.h"
#include "engine/scene/find.h"
#include "hair/aids/hair_simulation_debugger.h"
#include "hair/demo/demo_cameras.h"
#include "hair/demo/demo_motion.h"
#include "hair/demo/demo_scene.h"
#include "hair/demo/demo_wind_zone_spawner.h"
#include "tests/support/engine_test.h"

namespace Hometide::Tressora {
namespace {

using HairDemo = EngineTest;

TEST_F(HairDemo, AMovementReplacesOnlyItsOwnChannel) {
  Object& head = NewObject("Head", {1, 2, 3}, {10, 20, 30});
  // The values come to rest midway here, at 6 between 4 and 8 and at 50 between 40 and 60. They
  // replace the old y and yaw instead of adding to them, and the other axes stay as they were.
  head.Add<DemoMovementGenerator>().movements = {{0, 4, 8, Movement::Axis::Y},
                                                 {0, 40, 60, Movement::Axis::Yaw}};
  RunFrames(2);
  EXPECT_THAT(head.LocalPosition(), IsNear({1, 6, 3}));
  EXPECT_THAT(head.LocalEuler(), IsNear({10, 50, 30}, 0.01f));
}

TEST_F(HairDemo, TheViewerLooksUpButWalksLevel) {
  Object& viewer = NewObject("Viewer");
  Object& camera = viewer.AddChild("Camera");
  viewer.Add<DemoCameraController>().cam = camera;
  Press({100, 100});
  MoveTo({400, 400});
  Release();
  input.keys = {Key::Up};
  RunFrames();

  EXPECT_GT(camera.Forward().y, 0.4f);
  EXPECT_GT(camera.Forward().x, 0.4f);
  // The step is one unit long although the camera looks up, because the direction is levelled
  // before it is normalized.
  EXPECT_THAT(viewer.Position(), IsNear(Normalized(WithY(camera.Forward(), 0))));
}

TEST_F(HairDemo, AGustDropsAfterItsDurationAndItsMarkAfterFive) {
  Object& fan = NewObject("Fan");
  auto& spawner = fan.Add<DemoWindZoneSpawner>();
  spawner.windForHair = fan.Add<WindForHair>();
  spawner.cooldown = 3;
  spawner.duration = 0.5f;
  RunSeconds(0.4f);
  EXPECT_TRUE(fan.GetInChildren<WindZone>());
  RunSeconds(2);
  EXPECT_FALSE(fan.GetInChildren<WindZone>());
  // At 2.4 seconds the wind is gone but its mark remains. It goes after five durations, 5 * 0.5 =
  // 2.5 seconds, and the next gust comes after the cooldown of 3.
  EXPECT_EQ(fan.ChildCount(), 1);
  RunSeconds(0.3f);
  EXPECT_EQ(fan.ChildCount(), 0);
  RunSeconds(0.5f);
  EXPECT_TRUE(fan.GetInChildren<WindZone>());
}

TEST_F(HairDemo, TheAidsDrawTheFramesAndSaveAnEnlargedScreenshot) {
  Screen::Resize({90, 160}, 8, 4);
  BuildWhole(BuildDemoScene);
  RunFrames(3);
  DrawFrame();
  // Taken before the strands are switched on, as the baseline for the count below.
  const int plainTriangles = LastFrameStats().triangles;

  FindAll<HairSimulationDebugger>().at(0)->drawStrands = true;
  ASSERT_TRUE(DebugOptions::Category("Hair demo").Press("Screenshot"));
  RunFrames();
  EXPECT_GT(LastFrameStats().triangles, plainTriangles + 100'000);
  // The picture is twice as wide as the screen of 90, and taking it must leave the screen's own
  // size and safe area, 160 - 8 = 152, unchanged.
  EXPECT_EQ(Image::ReadPng(dataFolder.Path() / "screenshot.png").value().width, 180);
  EXPECT_EQ(Screen::SafeArea().max, Vec2(90, 152));
}

}  // namespace
}  // namespace Hometide::Tressora
