/*
 * Answers a press on a wrong card with a shake, and flies the right one to the gap, where the
 * landing first fires onAnswerLanded and then reports the stage.
 */
#include "minigames/household/homework/choose_the_right_one_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/household/homework/event_manager.h"
#include "minigames/kit/pointer_ray.h"

namespace Hometide::Homework {

namespace {

constexpr Color kCorrectTextColor = Hex(0x35A82F);

}  // namespace

void ChooseTheRightOneController::OnFrame() {
  if (!Input::Pressed()) return;
  Answer* answer = MiniGame::UnderPointer<Answer>();
  if (!answer) return;
  if (!answer->IsCorrect()) {
    answer->object().Require<Animator>().Play(Answer::kShakeState);
  } else if (!std::exchange(_isSolved, true)) {
    // The exchange sets the flag at the first right press, so further presses start no second
    // flight and report the stage no second time.
    StartRoutine(FlyToQuestionmark(answer));
  }
}

Routine ChooseTheRightOneController::FlyToQuestionmark(Handle<Answer> answer) {
  TweenScale(answer->object(), questionmark->LocalScale(), 0.5f);
  // The scaling takes the same 0.5 s, so awaiting the move covers both.
  co_await TweenLocalMove(answer->object(), questionmark->LocalPosition(), 0.5f);
  Haptics::Play(Haptic::LightImpact);
  questionmark->SetActive(false);
  answer->answerText->style.color = kCorrectTextColor;
  onAnswerLanded();
  EventManager::Instance()->onStageCompleted();
}

}  // namespace Hometide::Homework
