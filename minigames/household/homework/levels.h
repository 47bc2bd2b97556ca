#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Hometide::Homework {

/// Words, numbers and emoji alike.
using Texts = std::vector<std::string>;

/// A worksheet with a gap, and cards of which one fills it.
struct ChooseStage {
  static constexpr const char* kGap = "?";

  std::string title;
  Texts pictures;  ///< Rows of emoji above the line. There may be none.
  Texts line;      ///< One of these is `kGap`.
  Texts cards;
  std::string correct;
};

/// A worksheet with two columns of tiles to be joined.
struct MatchStage {
  struct Pair {
    std::string question;
    std::string answer;
    /// Where the answer stands, from the top. A line that spans more than two rows would cross other tiles.
    int answerRow;
  };

  std::string title;
  std::vector<Pair> pairs;
};

using Stage = std::variant<ChooseStage, MatchStage>;

struct Level {
  int room = 0;  ///< The colour variant of the room and of the girl's clothes.
  std::vector<Stage> stages;
};

/// Throws, naming the worksheet, if it cannot be solved.
void Validate(const ChooseStage& stage);
void Validate(const MatchStage& stage);

/// Words, animals and patterns.
const std::vector<Level>& Levels();
const std::vector<Level>& MathLevels();

}  // namespace Hometide::Homework
