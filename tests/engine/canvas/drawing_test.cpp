/*
 * Renders whole frames and compares single pixels with expected colours. Scenes are built from
 * flat red, blue and white shapes over a black background, so a probe tells at once which shape
 * won there. Probes are given in canvas units, two to a pixel, and mostly sit just either side of
 * an edge that can be worked out by hand.
 */
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace Hometide {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasDrawingTest : public CanvasFixture {
protected:
  // Black stands for nothing drawn, whatever the scene.
  CanvasDrawingTest() { NewObject("Camera", {0, 0, -10}).Add<Camera>().background = kBlack; }

  /// Draws a frame and returns its colour at a point of the canvas.
  static Vec3 ColorAt(float x, float y) {
    const Image frame = CaptureFrame();
    const Vec2i pixel(At(x, y));
    // Canvas points count up from the bottom, image rows down from the top.
    return frame.At(pixel.x, frame.height - 1 - pixel.y).ToColor().ToVec4();
  }

  static testing::Matcher<Vec3> Is(Color color) { return IsNear(color.ToVec4(), 0.03f); }

  static Sprite RedDisc() {
    const char* svg = R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="red"/></svg>)";
    // Insets of 48 leave a 4 pixel strip in the middle to be stretched, while the round corners
    // keep their size.
    return {Texture::Create(RasterizeSvg(svg, 100, 100)), {100, 100}, Insets::All(48)};
  }
};

TEST_F(CanvasDrawingTest, HigherCanvasesCoverLowerOnesAndGroupsMultiplyTheirAlpha) {
  // Below the root canvas at first, so the blue panel hides the red one completely.
  Object& front = NewObject("Front").Add<Canvas>(-1).object();
  Picture& red = AddPanel(front, {0, 0}, {200, 200}, kRed);
  AddPanel(root, {0, 0}, {200, 200}, kBlue);
  EXPECT_THAT(ColorAt(0, 0), Is(kBlue));
  front.Require<Canvas>().sortOrder = 1;
  front.Add<CanvasGroup>().alpha = 0.5f;
  red.object().Add<CanvasGroup>().alpha = 0.5f;
  // The nested groups leave red 0.5 x 0.5 = 0.25, with blue showing through for the other 0.75.
  EXPECT_THAT(ColorAt(0, 0), Is({0.25f, 0, 0.75f}));
}

TEST_F(CanvasDrawingTest, FillsShowTheirShare) {
  struct Case {
    Picture::Fill fill;
    Vec2 shown;
    Vec2 hidden;
  };

  using enum Picture::Fill;
  Picture& picture = AddPanel(root, {0, 0}, {400, 400});
  picture.fillAmount = 0.25f;
  // The picture spans -200 to 200, so a straight quarter ends 100 from the middle and the probes
  // lie 10 either side of it. The round fills start at the top: a quarter covers the upper right
  // or the upper left square.
  for (const auto [fill, shown, hidden] : {Case{FromLeft, {-110, 0}, {-90, 0}},
                                           {FromRight, {110, 0}, {90, 0}},
                                           {FromBottom, {0, -110}, {0, -90}},
                                           {FromTop, {0, 110}, {0, 90}},
                                           {Clockwise, {190, 190}, {190, -10}},
                                           {CounterClockwise, {-190, 10}, {10, 190}}}) {
    picture.fill = fill;
    EXPECT_THAT(ColorAt(shown.x, shown.y), Is(kWhite));
    EXPECT_THAT(ColorAt(hidden.x, hidden.y), Is(kBlack));
  }
}

TEST_F(CanvasDrawingTest, SlicedCornersKeepTheirSizeInPicturesAndMasks) {
  Object& window = AddRect(root, {0, -400}, {800, 400}).object();
  window.Add<Mask>(RedDisc());
  // Far larger than the window, so its visible outline is the mask's alone.
  AddPanel(window, {0, 0}, {2000, 2000}, kRed);
  AddPanel(root, {0, 400}, {800, 400}).sprite = RedDisc();
  // The lower shape is the mask and the upper one the picture; both must give the same outline.
  for (const float middle : {-400.0f, 400.0f}) {
    // Six units in from both edges lies outside a corner of radius 50.
    EXPECT_THAT(ColorAt(394, middle + 194), Is(kBlack));
    // Just past the corner the top edge is straight. A disc stretched to 800 by 400 would leave
    // this point black.
    EXPECT_THAT(ColorAt(340, middle + 190), Is(kRed));
    EXPECT_THAT(ColorAt(410, middle), Is(kBlack));
  }
}

TEST_F(CanvasDrawingTest, TurnedAndNestedMasksCutAlongTheirOwnEdges) {
  Object& outer = AddRect(root, {0, 0}, {1000, 200}).object();
  Object& diamond = AddRect(outer, {0, 0}, {400, 400}).object().SetLocalEuler({0, 0, 45});
  outer.Add<Mask>();
  diamond.Add<Mask>();
  AddPanel(diamond, {0, 0}, {2000, 2000});
  // The turned square reaches 200 x sqrt(2), about 283, along the axis, so 260 is inside although
  // the unturned square ends at 200.
  EXPECT_THAT(ColorAt(260, 0), Is(kWhite));
  // Inside the diamond's bounding box but beyond its slanted edge, as 260 + 60 is more than 283.
  EXPECT_THAT(ColorAt(260, 60), Is(kBlack));
  // Inside the diamond but above the outer mask, which ends at 100.
  EXPECT_THAT(ColorAt(0, 120), Is(kBlack));
}

TEST_F(CanvasDrawingTest, ACameraCanvasLiesBehindNearerThingsOnly) {
  NewObject("Toy").Add<MeshRenderer>(Mesh::Create(MeshData::Quad()),
                                     Material::Unlit(kRed, nullptr, BlendMode::Opaque));
  auto& canvas = NewObject("Palette").Add<Canvas>(0, Canvas::Mode::Camera);
  AddPanel(canvas.object(), {0, 0}, {1000, 100}, kBlue);
  EXPECT_THAT(ColorAt(0, 0), Is(kBlue));
  // The toy is 10 from the camera, so a plane at 12 passes behind it.
  canvas.planeDistance = 12;
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  // Beside the toy the panel still shows, up to its end at 500.
  EXPECT_THAT(ColorAt(490, 0), Is(kBlue));
  canvas.inFront = true;
  EXPECT_THAT(ColorAt(0, 0), Is(kBlue)) << "A canvas in front is drawn over what is nearer.";
}

TEST_F(CanvasDrawingTest, AWorldLabelInFrontShowsOverWhatPassesBeforeIt) {
  Object& label = NewObject("Label", {0, 0, 2}).SetLocalScale(0.01f);
  label.Add<RectTransform>(Vec2(200, 200));
  auto& canvas = label.Add<Canvas>(0, Canvas::Mode::World);
  AddPanel(label, {0, 0}, {200, 200}, kBlue);
  NewObject("Toy", {0, 0, 1})
      .Add<MeshRenderer>(Mesh::Create(MeshData::Quad(Vec2(0.5f))),
                         Material::Unlit(kRed, nullptr, BlendMode::Opaque));
  const Vec2 middle(Camera::Main()->WorldToScreenPoint({0, 0, 2}));
  // The label is 200 x 0.01 = 2 wide, so 0.8 is on it and clear of the toy.
  const Vec2 edge(Camera::Main()->WorldToScreenPoint({0.8f, 0, 2}));
  const auto colorAt = [](Vec2 pixel) {
    const Image frame = CaptureFrame();
    return Vec3(
        frame.At(static_cast<int>(pixel.x), frame.height - 1 - static_cast<int>(pixel.y)).ToColor().ToVec4());
  };
  EXPECT_THAT(colorAt(middle), Is(kRed));
  canvas.inFront = true;
  EXPECT_THAT(colorAt(middle), Is(kBlue));
  EXPECT_THAT(colorAt(edge), Is(kBlue));
  // Switching back must restore the depth test.
  canvas.inFront = false;
  EXPECT_THAT(colorAt(middle), Is(kRed));
}

TEST_F(CanvasDrawingTest, AnOutlineStaysCrispWhenItsLabelIsScaledUp) {
  const TextStyle style = {.size = 50, .outline = 0.1f, .outlineColor = kRed};
  AddRect(root, {0, 0}, {100, 100}).object().SetLocalScale(16).Add<Label>("I", style);
  EXPECT_THAT(ColorAt(0, 0), Is(kWhite));
  EXPECT_THAT(ColorAt(90, 0), Is(kRed));
  EXPECT_THAT(ColorAt(200, 0), Is(kBlack));

  const Image frame = CaptureFrame();
  // One row of the image is read as a span, which relies on its pixels lying next to each other.
  const std::span row(&frame.At(0, frame.height / 2), frame.width);
  // Black, red and white have red and green at 0 or 255, so anything between is a mixed edge
  // pixel.
  const auto blurred = [](Pixel pixel) { return pixel.r % 255 != 0 || pixel.g % 255 != 0; };
  // The row crosses from black to red to white and back again.
  EXPECT_LE(std::ranges::count_if(row, blurred), 8) << "two pixels for each of four edges";
}

}  // namespace
}  // namespace Hometide
