/*
 * Builds a few objects by hand in an empty scene and checks small helpers on them, from a
 * frame-rate label to screenshots. Where a helper works over several frames, the test steps those
 * frames before it looks. Each test has its own application and data folder, so no objects or
 * settings carry over.
 */
#include "engine/core/files.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "template/helpers/collider_fitting.h"
#include "template/helpers/fps_counter.h"
#include "template/helpers/screenshot_capture.h"
#include "template/helpers/small_components.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, FramesAndDelaysOfNoLengthAreBorne) {
  Object& object = NewObject("Helpers");
  auto& counter = object.Add<FPSCounter>();
  auto& display = object.Add<FPSDisplay>();
  display.averageFPSLabel = object.Add<Label>();
  auto& spinner = object.Add<LoadingBar>();
  spinner.jigglyMovement = true;
  RunSeconds(0.25f);
  EXPECT_NEAR(object.LocalEuler().z, 300, 0.1f);
  EXPECT_EQ(display.averageFPSLabel->text, "14");

  counter.frameRange = 0;
  spinner.animationDelay = 0;
  RunFrames();
  // A frame of no length has no finite rate, and the label is expected to show 99 for it.
  App().Step(0);
  EXPECT_EQ(display.averageFPSLabel->text, "99");
}

// Seven children in groups of three, counted from the end, give 6-5-4, 3-2-1 and a last group
// holding 0 alone.
TEST_F(HelpersTest, AFolderRegroupsItsChildrenFromTheLast) {
  Instantiate([](Object& folder) {
    for (int i = 0; i < 7; ++i) folder.AddChild(std::to_string(i));
    folder.Add<HierarchyFolderObject>().GroupSize = 3;
  });
  EXPECT_EQ(FindObject("6")->Parent(), FindObject("4")->Parent());
  EXPECT_EQ(FindObject("0")->Parent()->ChildCount(), 1);
}

TEST_F(HelpersTest, AFlatMeshIsFittedWithOneBox) {
  using namespace ColliderFitting;
  // A step of 0.5 puts points at 0, 0.5 and 1 on each axis, and 3 x 3 x 3 makes 27. A step of zero
  // could never cross the box and is rejected.
  EXPECT_EQ(BoundsDivider::Divide({kZero, kOne}, 0.5f).points.size(), 27);
  EXPECT_THROW(BoundsDivider::Divide({kZero, kOne}, 0), std::invalid_argument);

  Object& sheet = NewObject("Sheet", {3, 0, 0});
  sheet.Add<MeshRenderer>(Mesh::Create(MeshData::Quad({2, 1})));
  auto& fitter = sheet.Add<ColliderInterpolator>();
  fitter.StartRoutine(fitter.Generate());
  RunFrames(3);
  const auto colliders = FindAll<Collider>();
  ASSERT_EQ(colliders.size(), 1);
  EXPECT_THAT(colliders[0]->WorldBounds().Center(), IsNear({3, 0, 0}));
  EXPECT_THAT(colliders[0]->WorldBounds().Size(), IsNear({2.5f, 1.5f, 0.5f}, 0.1f));
}

TEST_F(HelpersTest, ScreenshotsTakeTheFirstFreeNumber) {
  NewObject("Camera").Add<Camera>().background = Hex(0xFF0000);
  ScreenshotCapture::Capture();
  const auto path = ScreenshotCapture::Capture();
  EXPECT_EQ(path.filename(), "Screenshot 2.png");
  EXPECT_EQ(Image::ReadPng(path)->At(5, 5), (Pixel{255, 0, 0, 255}));
  constexpr size_t kColourType = 25;  // In the header: 2 is RGB, 6 is RGB with alpha.
  EXPECT_EQ(ReadFile(path).value().at(kColourType), 2);

  const RenderTextureRef target = Camera::Main()->target;
  EXPECT_THROW(ScreenshotCapture::Capture(path.parent_path() / "missing" / "Screenshot.png"),
               std::runtime_error);
  // A failed capture must hand the camera its former target back, or it would go on drawing into
  // the texture of the capture.
  EXPECT_EQ(Camera::Main()->target, target);
}

}  // namespace
}  // namespace Hometide
