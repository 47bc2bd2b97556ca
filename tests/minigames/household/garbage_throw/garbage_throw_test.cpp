/*
 * Checks the swipe game: how long a swipe must be to count as a throw, where a wide one goes, and
 * whether bins and icon rows leave enough room in levels 0 to 4. Each test starts its own level,
 * then swipes from the piece on show or measures the layout.
 */
#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/scene/find.h"
#include "minigames/household/garbage_throw/garbage_controller.h"
#include "minigames/household/garbage_throw/managers.h"
#include "tests/game_support/game_test.h"

namespace Hometide::GarbageSeparatev2 {
namespace {

class GarbageThrowTest : public GameTest {
protected:
  static GarbageController& Controller() { return *FindFirst<GarbageController>(); }

  static Vec2 Start() { return OnScreen(Controller().GarbageOnShow()->object()); }
};

TEST_F(GarbageThrowTest, AThrowNeedsFiftyPixelsAndAPressMadeWhileAPieceIsOnShow) {
  StartLevel("GarbageSeparate", 0);
  // Whole pixels keep the swipes at exactly 49 and 50, on either side of the limit.
  const Vec2 start = glm::round(Start());
  Drag(start, start + Vec2(0, 49));
  EXPECT_EQ(UIManager::Instance->BallsCount(), 5);
  Drag(start, start + Vec2(0, 50));
  EXPECT_EQ(UIManager::Instance->BallsCount(), 4);

  // Pressed right after the throw, before the next piece is there. That piece appears under a
  // finger already down, so even a swipe of 200 pixels must not throw it.
  Press(start);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Controller().GarbageOnShow()); }));
  MoveTo(start + Vec2(0, 200));
  Release();
  EXPECT_EQ(UIManager::Instance->BallsCount(), 4);
}

TEST_F(GarbageThrowTest, AWideSwipeMissesOnItsOwnSide) {
  StartLevel("GarbageSeparate", 0);
  // Kept by reference, because after the throw the controller no longer shows this piece.
  const Object& piece = Controller().GarbageOnShow()->object();
  Drag(Start(), Start() + Vec2(-200, 20));
  RunSeconds(0.6f);
  EXPECT_LT(piece.Position().x, Controller().RecycleBoxs[0]->object().Position().x * 0.5f);
  EXPECT_TRUE(Controller().RecycleBoxs[0]->Inside({-1, 0}, ScreenShare(0.5f, 0.2f)).negative);
}

class GarbageBinsTest : public GarbageThrowTest, public testing::WithParamInterface<int> {};

TEST_P(GarbageBinsTest, EachBinHasRoomForARoughSwipe) {
  StartLevel("GarbageSeparate", GetParam());
  const auto& boxes = Controller().RecycleBoxs;
  for (size_t i = 1; i < boxes.size(); ++i) {
    // The angle between neighbouring bins as seen from the piece. With bins 25 apart, a corner
    // angle of 12 leaves 13 and passes, while one of 16 leaves 9 and fails.
    const float apart =
        boxes[i - 1]->Inside(Normalized(boxes[i]->TargetScreenPoint() - Start()), Start()).angle;
    EXPECT_GT(apart, 20);
    EXPECT_GT(apart - boxes[i - 1]->cornerAngle, 10);
  }
}

TEST_P(GarbageBinsTest, TheRowsOfPiecesAndStarsFitSideBySide) {
  StartLevel("GarbageSeparate", GetParam());
  std::vector<Rect> rows;
  for (const auto& rect : FindAll<RectTransform>()) {
    if (rect->object().name == "IconRow") rows.push_back(rect->ScreenRect());
  }
  ASSERT_EQ(rows.size(), 2u);
  // Both rows have the same name, so the left edge decides which comes first.
  std::ranges::sort(rows, {}, [](const Rect& row) { return row.min.x; });
  EXPECT_GE(rows[0].min.x, 0);
  EXPECT_LT(rows[0].max.x, rows[1].min.x) << "The two rows run into each other.";
  EXPECT_LE(rows[1].max.x, static_cast<float>(Screen::Width()));
}

INSTANTIATE_TEST_SUITE_P(Levels, GarbageBinsTest, testing::Range(0, 5));

}  // namespace
}  // namespace Hometide::GarbageSeparatev2
