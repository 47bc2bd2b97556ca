/*
 * Lays out rectangles on a canvas and compares where they land on the screen, in pixels. The
 * fixture's screen shows two canvas units to a pixel, so expected positions are half the sizes
 * given. Tests that change the screen, the items or the text either read the result directly or
 * run frames first, where a layout component has to do its work.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace Hometide {
namespace {

using CanvasLayoutTest = CanvasFixture;

TEST_F(CanvasLayoutTest, TheReferenceLayoutFitsEveryScreenAndAnchorsFollowItsEdges) {
  const RectTransform& design = AddRect(root, {0, 0}, Canvas::kReferenceSize);
  const RectTransform& corner = AddRect(root, {-100, -100}, {50, 50}).AnchorAt(Anchor::kTopRight);
  // The smaller of the two ratios sets the scale. The taller and the wider screen both keep 0.5,
  // so the design stays 540 by 960 and the extra room goes to the anchors.
  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(1280, 960)}) {
    Screen::Resize(screen);
    EXPECT_THAT(design.ScreenRect().Size(), IsAt({540, 960}));
    // 100 units in from the top right corner is 50 pixels.
    EXPECT_THAT(corner.ScreenCenter(), IsAt(Vec2(screen) - 50.0f));
  }
}

TEST_F(CanvasLayoutTest, StretchingKeepsItsMarginsWhateverThePivot) {
  for (const Vec2 pivot : {Anchor::kCenter, Anchor::kTopLeft}) {
    RectTransform& rect = AddRect(root, {0, 0}, {1, 1});
    rect.pivot = pivot;
    rect.Stretch({.left = 20, .bottom = 40, .right = 60, .top = 80});
    // Margins halve to pixels: left 10 and bottom 20, then right 540 - 30 = 510 and top 960 - 40 =
    // 920.
    EXPECT_THAT(rect.ScreenRect().min, IsAt({10, 20}));
    EXPECT_THAT(rect.ScreenRect().max, IsAt({510, 920}));
  }
}

TEST_F(CanvasLayoutTest, ScreenPointsGoThroughTheScaleAndRotationOfParents) {
  Object& parent = AddRect(root, {200, 0}, {400, 400}).object().SetLocalScale(2).SetLocalEuler({0, 0, 90});
  RectTransform& child = AddRect(parent, {100, 0}, {20, 20});
  // The child's 100 along x is doubled, then turned to point up: (200, 0) + (0, 200).
  EXPECT_THAT(child.ScreenCenter(), IsAt(At(200, 200)));
  // Ten units up the screen is back along the parent's x axis and halved by its scale.
  EXPECT_THAT(child.ScreenToLocal(At(200, 210)), IsAt({5, 0}));
  child.SetScreenPosition({33, 44});
  EXPECT_THAT(child.ScreenCenter(), IsAt({33, 44}));
  parent.SetLocalScale(0);
  // A scale of zero cannot be inverted, so the rectangle must report that it contains nothing.
  EXPECT_FALSE(child.ContainsScreenPoint(At(200, 0)));
}

TEST_F(CanvasLayoutTest, TheSafeAreaLeavesOutTheNotch) {
  RectTransform& safe = AddRect(root, {0, 0}, {1, 1});
  safe.object().Add<SafeAreaFitter>();
  Screen::Resize({540, 1200}, 60, 20);
  RunFrames();
  // These insets are already pixels: 20 off the bottom and 60 off the top of 1200.
  EXPECT_THAT(safe.ScreenRect().min, IsAt({0, 20}));
  EXPECT_THAT(safe.ScreenRect().max, IsAt({540, 1140}));
}

TEST_F(CanvasLayoutTest, AGridSkipsHiddenItemsAndAlignsItsLastRow) {
  RectTransform& grid = AddRect(root, {0, 0}, {1, 1});
  auto& layout = grid.object().Add<Layout>(2, 20.0f);
  layout.padding = Insets::All(10);
  // If the hidden item took a cell, the first visible one would move to the right column.
  AddRect(grid.object(), {0, 0}, {100, 100}).object().SetActive(false);
  const RectTransform& first = AddRect(grid.object(), {0, 0}, {100, 100});
  AddRect(grid.object(), {0, 0}, {100, 100});
  const RectTransform& last = AddRect(grid.object(), {0, 0}, {100, 100});
  RunFrames();
  // 10 + 100 + 20 + 100 + 10, for two columns and for the two rows that three items need.
  EXPECT_THAT(grid.Size(), IsAt({240, 240}));
  EXPECT_THAT(first.ScreenCenter(), IsAt(At(-60, 60)));
  // The lone item of the last row is centred until the alignment is set to 0, which moves it to
  // the left.
  EXPECT_THAT(last.ScreenCenter(), IsAt(At(0, -60)));

  layout.alignment = 0;
  RunFrames();
  EXPECT_THAT(last.ScreenCenter(), IsAt(At(-60, -60)));
}

TEST_F(CanvasLayoutTest, AColumnGrowsWithItsFittedTextInTheSameFrame) {
  RectTransform& column = AddRect(root, {0, 0}, {1, 1});
  column.object().Add<Layout>(Layout::kColumn);
  auto& label =
      AddRect(column.object(), {0, 0}, {240, 1}).object().Add<Label>("socks", TextStyle{.size = 40});
  label.object().Add<ContentFitter>();
  // Changed after the label was made, so the height must come from the new text: the label has to
  // be fitted before the column measures it.
  label.text = "socks matching dishwasher";
  RunFrames();
  EXPECT_THAT(column.Size(), IsAt({240, 150}));
  // The box grows; the text is not shrunk to fit.
  EXPECT_EQ(label.Layout().fontSize, 40);
}

TEST_F(CanvasLayoutTest, LinksAreFoundWhereTheyAreShown) {
  auto& label = AddRect(root, {0, 300}, {800, 400}).object().Add<Label>("<link=terms>Terms</link> and more");
  label.style.align = TextAlign::Left;
  label.verticalAlign = VerticalAlign::Top;
  // The label's top left corner is (-400, 500), so this is 20 in and 30 down, on the first word.
  // The next two points are past the link and below its line.
  EXPECT_EQ(label.LinkAt(At(-380, 470)), "terms");
  EXPECT_EQ(label.LinkAt(At(-180, 470)), std::nullopt);
  EXPECT_EQ(label.LinkAt(At(-380, 300)), std::nullopt);
  // The fallback is the middle of the canvas, which is outside the label, so a link that is not
  // found fails here.
  EXPECT_EQ(label.LinkAt(label.FindLink("terms").value_or(kMiddle)), "terms");
}

TEST_F(CanvasLayoutTest, AWorldCanvasIsTouchedThroughTheCameraButNotBehindIt) {
  const auto& camera = NewObject("Camera", {0, 0, -10}).Add<Camera>();
  Object& sign = NewObject("Sign", kZero, {0, 30, 0}).SetLocalScale(0.01f);
  sign.Add<Canvas>(0, Canvas::Mode::World);
  Picture& panel = AddPanel(sign, {50, 20}, {40, 40});
  const Vec2 seenAt = camera.WorldToScreenPoint(sign.TransformPoint({50, 20, 0}));
  EXPECT_THAT(panel.Rectangle().ScreenCenter(), IsAt(seenAt));
  EXPECT_EQ(Canvas::GraphicAt(seenAt), &panel);

  // Now behind the camera at z = -10. Its centre may still project to a screen point, but nothing
  // must be hit there.
  sign.SetPosition({0, 0, -20});
  EXPECT_EQ(Canvas::GraphicAt(panel.Rectangle().ScreenCenter()), nullptr);
}

}  // namespace
}  // namespace Hometide
