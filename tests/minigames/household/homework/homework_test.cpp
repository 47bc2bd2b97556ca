/*
 * Plays both kinds of homework sheet, choosing a card and joining pairs with drawn lines, and
 * checks the sums in the level tables. The match fixture starts level 1, whose first stage has
 * three pairs of numbered tiles. Its tests draw through lists of screen points and count the line
 * renderers that remain, since a refused line disappears and a counted one stays.
 */
#include <fmt/format.h>

#include <sstream>

#include "minigames/household/homework/choose_the_right_one_controller.h"
#include "minigames/household/homework/draw_line_controller.h"
#include "minigames/household/homework/level_manager.h"
#include "minigames/household/homework/levels.h"
#include "minigames/household/homework/match_two_controller.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Homework {
namespace {

using HomeworkTest = GameTest;

TEST_F(HomeworkTest, OnlyTheFirstPressOnTheCorrectCardCompletesTheStage) {
  StartLevel("Homework", 0);
  RunSeconds(0.5f);
  Tap(OnScreen(FindFirst<Answer>()->object()));
  RunSeconds(0.7f);
  EXPECT_EQ(LevelManager::instance->StageNo(), 0);

  // Three taps on the correct card within a second must complete one stage only, so the number
  // after the wait is 1 and no more.
  for (int i = 0; i < 3; ++i) {
    Tap(OnScreen(*FindWithTag("Answer")));
    RunSeconds(0.3f);
  }
  RunSeconds(4);
  EXPECT_EQ(LevelManager::instance->StageNo(), 1);
  EXPECT_TRUE(MatchTwoController::instance);
}

class HomeworkMatchTest : public GameTest {
protected:
  void SetUp() override {
    StartLevel("Homework", 1);
    RunSeconds(0.5f);
  }

  static Vec2 At(const char* name) { return OnScreen(*FindObject(name)); }

  static Vec2 BlankPaper() { return At("Paper"); }

  void Draw(const std::vector<Vec2>& points) {
    Press(points.front());
    for (const Vec2 point : points) MoveTo(point);
    Release();
    // Tests count the lines straight after this, so a refused one has to be gone within two
    // frames.
    RunFrames(2);
  }

  static size_t Lines() { return FindAll<LineRenderer>().size(); }
};

TEST_F(HomeworkMatchTest, TheFirstOtherTileDecidesAndAPairCountsOnce) {
  // The wrong answer is reached first, so passing over the right one later does not help. The next
  // two strokes end on bare paper and on the tile they began from, and neither joins anything.
  Draw({At("Question_0"), At("Answer_1"), BlankPaper(), At("Answer_0")});
  Draw({At("Question_0"), BlankPaper()});
  Draw({At("Question_0"), BlankPaper(), At("Question_0")});
  EXPECT_EQ(Lines(), 0u);

  // The stroke runs on to the paper after its answer but still counts, because the answer was the
  // first other tile.
  Draw({At("Question_0"), At("Answer_0"), BlankPaper()});
  EXPECT_EQ(Lines(), 1u);
  // Pair 0 is already joined, so drawing it backwards adds nothing. Pair 1 shows that a line may
  // begin at the answer, which makes two lines.
  Draw({At("Answer_0"), At("Question_0")});
  Draw({At("Answer_1"), At("Question_1")});
  EXPECT_EQ(Lines(), 2u);
  EXPECT_EQ(LevelManager::instance->StageNo(), 0);

  Draw({At("Question_2"), At("Answer_2")});
  EXPECT_EQ(LevelManager::instance->StageNo(), 1);
}

TEST_F(HomeworkMatchTest, DrawingGoesOnAfterALineWasLetGoUnderASecondFinger) {
  // The first finger lets its line go while the second still rests on the paper. Nothing of that
  // may be left over to block the next stroke.
  Press(At("Question_0"));
  Press(BlankPaper(), 1);
  Release();
  Release(1);
  Draw({At("Question_0"), At("Answer_0")});
  ASSERT_EQ(Lines(), 1u);
  EXPECT_GT(FindFirst<LineRenderer>()->points.size(), 2u);
}

TEST_F(HomeworkMatchTest, ACountedLineIsLaidStraightFromPegToPeg) {
  // Begun inside the question's card, wandering over the paper below both cards, and let go inside the
  // answer's.
  const Vec2 below = BlankPaper() + Vec2(0, -60);
  Draw({At("Question_0"), below, At("Answer_0")});
  ASSERT_EQ(Lines(), 1u);
  const LineRenderer& line = *FindFirst<LineRenderer>();
  // The points are either in world space or local to the line's object, so both cases are brought
  // to screen pixels before comparing.
  const auto onScreen = [&line](Vec3 point) {
    return OnScreen(line.worldSpace ? point : line.object().TransformPoint(point));
  };
  const std::vector<Vec3>& points = line.points;
  ASSERT_GT(points.size(), 2u);
  EXPECT_LT(Distance(onScreen(points.front()), OnScreen(*FindObject("Question_0")->FindDeep("Peg"))), 4.0f);
  EXPECT_LT(Distance(onScreen(points.back()), OnScreen(*FindObject("Answer_0")->FindDeep("Peg"))), 4.0f);
  const Vec2 along = Normalized(onScreen(points.back()) - onScreen(points.front()));
  for (const Vec3 point : points) {
    // The cross product with a unit direction is the distance from the line in pixels: for a
    // direction of (1, 0), an offset of (30, 0.5) gives 0.5.
    const Vec2 off = onScreen(point) - onScreen(points.front());
    EXPECT_LT(std::abs(off.x * along.y - off.y * along.x), 1.0f) << "a point off the straight";
  }
}

/// Whether a text such as "3 + 4 = 7" is true; nothing if it is not of that form.
std::optional<bool> Holds(const std::string& equation) {
  int a = 0, b = 0, result = 0;
  std::string sign, equals;
  if (!(std::istringstream(equation) >> a >> sign >> b >> equals >> result) || equals != "=") return {};
  if (sign == "+") return a + b == result;
  if (sign == "−") return a - b == result;
  // A sign other than the three above is read as division and checked by multiplying: 12 by 4
  // giving 3 is tested as 12 == 4 * 3, so integer division cannot round a false sum into a true
  // one.
  return sign == "×" ? a * b == result : a == b * result;
}

TEST(HomeworkSumsTest, EveryEquationIsTrueWithItsOwnAnswerAlone) {
  int checked = 0;
  const auto check = [&](const std::string& equation, bool expected) {
    const std::optional<bool> holds = Holds(equation);
    // A text that is not a sum is not counted and passes, as it is compared with its own
    // expectation. The total at the end makes sure that enough real sums were read.
    checked += holds.has_value();
    EXPECT_EQ(holds.value_or(expected), expected) << equation;
  };
  for (const Level& level : MathLevels()) {
    for (const Stage& stage : level.stages) {
      if (const auto* match = std::get_if<MatchStage>(&stage)) {
        for (const auto& left : match->pairs) {
          // Each question meets each answer, and only its own may fit: three pairs give nine
          // checks, of which three must be true. Two questions with the same result would fail
          // here.
          for (const auto& right : match->pairs) check(left.question + " = " + right.answer, &left == &right);
        }
        continue;
      }
      const auto& choose = std::get<ChooseStage>(stage);
      for (const std::string& card : choose.cards) {
        Texts line = choose.line;
        std::ranges::replace(line, ChooseStage::kGap, card);
        check(fmt::format("{}", fmt::join(line, " ")), card == choose.correct);
      }
    }
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace Hometide::Homework
