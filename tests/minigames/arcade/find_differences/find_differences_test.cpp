#include "minigames/arcade/find_differences/game_manager.h"
#include "minigames/arcade/find_differences/levels.h"

#include <algorithm>
#include <map>
#include "tests/game_support/game_test.h"

namespace Hometide::RiddleGame {
namespace {

class FindDifferencesTest : public GameTest {
protected:
  void SetUp() override { StartLevel("RiddleGame", 0); }
};

TEST_F(FindDifferencesTest, APairCountsOnceAndOnlyTheTappedHalfIsMarked) {
  const GameManager& game = *FindFirst<GameManager>();
  const auto [first, second] = game.selectableObjects.front();
  Tap(OnScreen(second->object()));
  Tap(OnScreen(first->object()));
  RunSeconds(0.3f);
  EXPECT_EQ(game.findScore->text, "Find : 1 / 3");
  EXPECT_EQ(first->image->fillAmount, 0);
  EXPECT_EQ(second->image->fillAmount, 1);
  EXPECT_THAT(FindAll<CrossSignAnim>(), testing::IsEmpty());
}

TEST_F(FindDifferencesTest, QuickMissesOutgrowThePoolAndAreWipedAway) {
  const Vec2 miss = ScreenShare(0.5f, 0.48f);
  for (int i = 0; i < 6; ++i) Tap(miss);
  const auto crosses = FindAll<CrossSignAnim>();
  ASSERT_EQ(crosses.size(), 6u);
  EXPECT_LT(Distance(OnScreen(crosses[0]->object().Position()), miss), 1);
  RunSeconds(0.8f);
  for (const auto& cross : crosses) {
    EXPECT_FALSE(cross->object().IsActive());
    EXPECT_EQ(cross->cross1->fillAmount + cross->cross2->fillAmount, 0);
  }
}

}  // namespace
}  // namespace Hometide::RiddleGame

namespace Hometide::RiddleGame {
namespace {

/// The part of a figure that is drawn in one picture and not in the other, or drawn with another pattern,
/// in picture pixels. A plain repaint, where each colour of the first look maps onto one colour of the
/// second, changes nothing here.
struct Change {
  int pixels = 0;
  int span = 0;  ///< The longer side of the box round it.
};

Change ShapeChange(const Figure& figure) {
  const int side = static_cast<int>(figure.size);
  const auto render = [&](const Art::Artwork& look) {
    return Art::Artwork(side, side).Inset(look, {side / 2.0f, side / 2.0f}, figure.size).Render();
  };
  const Image before = render(figure.look), after = render(*figure.otherLook);
  const auto shown = [](const Pixel& pixel) { return pixel.a > 127; };
  const auto shade = [](const Pixel& pixel) {
    return (pixel.r >> 5) << 6 | (pixel.g >> 5) << 3 | pixel.b >> 5;
  };
  // What each shade of the first look mostly became in the second.
  std::map<int, std::map<int, int>> became;
  for (size_t i = 0; i < before.pixels.size(); ++i)
    if (shown(before.pixels[i]) && shown(after.pixels[i]))
      ++became[shade(before.pixels[i])][shade(after.pixels[i])];
  std::map<int, int> repaint;
  for (const auto& [from, tos] : became)
    repaint[from] = std::ranges::max_element(tos, {}, [](const auto& to) { return to.second; })->first;

  Change change;
  int left = side, right = -1, top = side, bottom = -1;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Pixel &first = before.At(x, y), &second = after.At(x, y);
      const bool changed =
          shown(first) != shown(second) || (shown(first) && repaint[shade(first)] != shade(second));
      if (!changed) continue;
      ++change.pixels;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (right >= 0) change.span = std::max(right - left, bottom - top) + 1;
  return change;
}

// A difference that is only a new colour, or a few pixels of shape, is not fair to find on a phone.
TEST(FindDifferencesLevels, EveryDifferenceChangesABigShape) {
  for (size_t level = 0; level < Levels().size(); ++level)
    for (const Figure& figure : Levels()[level].figures) {
      if (!figure.otherLook) continue;
      const Change change = ShapeChange(figure);
      SCOPED_TRACE(testing::Message()
                   << "level " << level << ", figure at " << figure.center.x << ", " << figure.center.y);
      EXPECT_GE(change.span, 90);
      EXPECT_GE(change.pixels, 2500);
    }
}

}  // namespace
}  // namespace Hometide::RiddleGame
