/*
 * Holds the worksheets of both subjects as fixed tables, together with the rules that a worksheet
 * must meet to be solvable. Each table is built at the first call of its function and then handed
 * out by reference. The tables do not run the rules themselves, so a new entry is tested when a
 * caller passes it to Validate.
 */
#include "minigames/household/homework/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Hometide::Homework {

namespace {

// The fault completes a sentence that starts with the title, as in: The worksheet "Add the fish"
// needs exactly one gap.
void Require(bool condition, const std::string& title, const char* fault) {
  if (!condition) throw std::logic_error(fmt::format("The worksheet \"{}\" {}.", title, fault));
}

}  // namespace

void Validate(const ChooseStage& stage) {
  Require(std::ranges::count(stage.line, ChooseStage::kGap) == 1, stage.title, "needs exactly one gap");
  // The right card is known by its text. Cards 2, 4, 3 with the correct text 3 count 1; a text
  // that is missing counts 0, a repeated one 2 or more, and both throw.
  Require(std::ranges::count(stage.cards, stage.correct) == 1, stage.title, "needs exactly one correct card");
}

void Validate(const MatchStage& stage) {
  for (int row = 0; row < std::ssize(stage.pairs); ++row) {
    // One answer for each row makes the rows a permutation. Rows 1, 2, 0 pass; rows 1, 1, 0 throw
    // at row 1, which has two answers.
    Require(std::ranges::count(stage.pairs, row, &MatchStage::Pair::answerRow) == 1, stage.title,
            "needs exactly one answer in each row");
    // A pair's place in the list is its question's row, so the difference is the number of rows
    // its line spans. Question row 0 with answer row 3 would span three and throw.
    Require(std::abs(stage.pairs[row].answerRow - row) <= 2, stage.title, "has a pair too far apart");
  }
}

// The number in a pair is the row of the answer, while the question keeps its place in the list.
// In the first match stage the carrot stands in row 1, the banana in row 2 and the bone in row 0.
const std::vector<Level>& Levels() {
  using Choose = ChooseStage;
  using Match = MatchStage;
  static const std::vector<Level> levels{
      {0,
       {Choose{"Fill in the letter", {"🐱"}, {"C", "?", "T"}, {"O", "A", "E"}, "A"},
        Match{"Who eats what?", {{"🐰", "🥕", 1}, {"🐵", "🍌", 2}, {"🐶", "🦴", 0}}}}},
      {1,
       {Match{"Match the words", {{"☀️", "SUN", 2}, {"🚌", "BUS", 0}, {"🐷", "PIG", 1}}},
        Choose{"What comes next?", {}, {"🍎", "🍌", "🍎", "🍌", "🍎", "?"}, {"🍇", "🍎", "🍌"}, "🍌"},
        Choose{"Fill in the letter", {"🐸"}, {"F", "?", "O", "G"}, {"R", "N", "T"}, "R"}}},
      {2,
       {Choose{"What does it become?", {}, {"🥚", "→", "🐣", "→", "?"}, {"🐟", "🐔", "🐮"}, "🐔"},
        Match{"Who makes what?", {{"🐝", "🍯", 2}, {"🐮", "🧀", 0}, {"🐑", "🧶", 3}, {"🐔", "🥚", 1}}},
        Match{"Big and small letters", {{"A", "a", 1}, {"G", "g", 3}, {"R", "r", 0}, {"E", "e", 2}}}}},
      {3,
       {Match{"Find the first letter", {{"🦁", "L", 2}, {"🐘", "E", 3}, {"🦓", "Z", 0}, {"🐙", "O", 1}}},
        Choose{"Mix the colours", {"🎨"}, {"🔵", "+", "🟡", "=", "?"}, {"🟢", "🟣", "🟠"}, "🟢"},
        Choose{"What comes next?", {}, {"🌟", "🌙", "🌙", "🌟", "🌙", "?"}, {"🌟", "☀️", "🌙", "🌈"}, "🌙"}}},
      {4,
       {Choose{"Fill in the letter", {"🐳"}, {"W", "?", "A", "L", "E"}, {"R", "H", "E", "Y"}, "H"},
        Match{"Find the opposites",
              {{"HOT", "COLD", 1}, {"BIG", "SMALL", 3}, {"DAY", "NIGHT", 0}, {"UP", "DOWN", 2}}},
        Choose{"Make a new word", {}, {"🌧️", "+", "🎀", "=", "?"}, {"☂️", "🎁", "🎃", "🌈"}, "🌈"},
        Match{"Find the rhymes",
              {{"🐱", "HAT", 2}, {"🌟", "CAR", 0}, {"🐝", "TREE", 3}, {"🌙", "SPOON", 1}}}}},
  };
  return levels;
}

// The number that opens a level is its room variant, not its index: the first level here has room
// 2, where the first of Levels() has room 0. The correct text is compared exactly, so signs such
// as − and × must be written just as on the cards.
const std::vector<Level>& MathLevels() {
  using Choose = ChooseStage;
  using Match = MatchStage;
  static const std::vector<Level> levels{
      {2,
       {Choose{"Add the apples", {"🍎🍎 🍏"}, {"2", "+", "1", "=", "?"}, {"2", "4", "3"}, "3"},
        Match{"Count and match", {{"🐥", "1", 2}, {"🐞🐞", "2", 0}, {"🖐️", "5", 1}}}}},
      {3,
       {Choose{"Add the fish", {"🐠🐠🐠", "🐟🐟🐟🐟"}, {"3", "+", "4", "=", "?"}, {"7", "6", "8"}, "7"},
        Match{"Match the sums", {{"2 + 2", "4", 1}, {"5 + 1", "6", 2}, {"4 + 5", "9", 0}}},
        Choose{"What comes next?", {"🐾"}, {"2", "4", "6", "?"}, {"7", "8", "10"}, "8"}}},
      {4,
       {Choose{"How many are left?", {"🎈🎈🎈🎈", "💥💥"}, {"6", "−", "2", "=", "?"}, {"3", "8", "4"}, "4"},
        Match{"Count the corners", {{"🔺", "3", 2}, {"🟦", "4", 0}, {"🟠", "0", 1}}},
        Match{"Take away", {{"9 − 4", "5", 2}, {"7 − 6", "1", 0}, {"10 − 3", "7", 3}, {"8 − 5", "3", 1}}}}},
      {0,
       {Choose{"Find the sign", {"🧁🧁🧁🧁🧁", "🧁🧁🧁"}, {"5", "?", "3", "=", "8"}, {"−", "+", "×"}, "+"},
        Match{"Past ten", {{"6 + 6", "12", 1}, {"9 + 5", "14", 3}, {"8 + 3", "11", 0}, {"7 + 8", "15", 2}}},
        Choose{"Fill in the number", {"🎈"}, {"7", "+", "?", "=", "12"}, {"5", "4", "6", "3"}, "5"}}},
      {1,
       {Choose{"Multiply",
               {"🍩🍩🍩🍩", "🍩🍩🍩🍩", "🍩🍩🍩🍩"},
               {"3", "×", "4", "=", "?"},
               {"7", "9", "12", "14"},
               "12"},
        Match{"Times tables",
              {{"2 × 8", "16", 2}, {"5 × 3", "15", 3}, {"6 × 4", "24", 0}, {"3 × 7", "21", 1}}},
        Choose{"What comes next?", {"🚀"}, {"1", "2", "4", "8", "?"}, {"10", "16", "12", "9"}, "16"},
        Match{"Share fairly",
              {{"12 ÷ 2", "6", 1}, {"9 ÷ 3", "3", 0}, {"20 ÷ 5", "4", 3}, {"14 ÷ 7", "2", 2}}}}},
  };
  return levels;
}

}  // namespace Hometide::Homework
