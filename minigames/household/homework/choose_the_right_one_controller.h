#pragma once

#include "engine/canvas/label.h"
#include "engine/core/slot.h"
#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// An answer card. The correct one's object is tagged "Answer".
class Answer : public Component {
public:
  static constexpr const char* kShakeState = "AnswerShakeAnim";

  Handle<Label> answerText;

  bool IsCorrect() const { return object().tag == "Answer"; }
};

/// A stage that is solved by tapping the one correct card.
class ChooseTheRightOneController : public MiniGame::FirstInstance<ChooseTheRightOneController> {
public:
  Handle<Object> questionmark;  ///< The correct card, a sibling of it, takes its place.
  Slot<> onAnswerLanded;

protected:
  void OnFrame() override;

private:
  Routine FlyToQuestionmark(Handle<Answer> answer);

  bool _isSolved = false;
};

}  // namespace Hometide::Homework
