#pragma once

#include "engine/core/slot.h"
#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// A question or an answer of a match stage, as its object's tag says. The two of one key are a pair.
class PairEnd : public Component {
public:
  int key;
  bool isMatched = false;
  Slot<> onMatched;

  explicit PairEnd(int key) : key(key) {}

  bool IsQuestion() const { return object().tag == "Question"; }
};

/// A stage that is solved by drawing a line from each question to its answer, or the other way round. The
/// first other tile that the pointer rests on for two frames decides an attempt.
class MatchTwoController : public MiniGame::FirstInstance<MatchTwoController> {
protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void PassOver(PairEnd* tile);
  void CheckSelectedObjects();

  Handle<PairEnd> _firstObject;
  Handle<PairEnd> _lastObject;
  int _questionCount = 0;
  int _trueAnswerCount = 0;
  bool _currentSolution = true;  // the attempt may still be right
  bool _canCheckCurrentSolution = false;
};

}  // namespace Hometide::Homework
