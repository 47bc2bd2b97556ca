/*
 * Judges each attempt to join two tiles. The press picks the first tile, the held pointer may
 * settle on a last one, and the release compares their keys and clears the attempt. A right pair
 * keeps its line and is counted, and the stage is reported when the count reaches the number of
 * questions.
 */
#include "minigames/household/homework/match_two_controller.h"

#include "engine/input/haptics.h"
#include "minigames/household/homework/draw_line_controller.h"
#include "minigames/household/homework/event_manager.h"
#include "minigames/kit/pointer_ray.h"

namespace Hometide::Homework {

void MatchTwoController::OnFirstFrame() {
  _questionCount = static_cast<int>(FindAllWithTag("Question").size());
}

void MatchTwoController::OnFrame() {
  if (!Input::Held() && !Input::Released()) return;
  PairEnd* tile = MiniGame::UnderPointer<PairEnd>();
  if (Input::Pressed()) _firstObject = tile;
  if (Input::Held()) PassOver(tile);
  if (!Input::Released()) return;

  // A release over a tile of the other kind counts even if the pointer was too quick for PassOver.
  // It leaves _currentSolution alone, so a wrong tile settled on earlier still fails the attempt.
  if (tile && _firstObject && tile->IsQuestion() != _firstObject->IsQuestion()) _lastObject = tile;
  CheckSelectedObjects();
}

void MatchTwoController::PassOver(PairEnd* tile) {
  if (!tile || !_firstObject || _firstObject == tile || _lastObject) return;
  // The first frame over another tile just sets the flag; a later one fixes the last tile and the
  // verdict.
  if (!std::exchange(_canCheckCurrentSolution, true)) return;
  _lastObject = tile;
  _currentSolution = tile->key == _firstObject->key;
}

void MatchTwoController::CheckSelectedObjects() {
  // The state is cleared before any return, so a failed attempt leaves nothing to the next.
  const Handle<PairEnd> first = std::exchange(_firstObject, nullptr);
  const Handle<PairEnd> last = std::exchange(_lastObject, nullptr);
  const bool stayedRight = std::exchange(_currentSolution, true);
  _canCheckCurrentSolution = false;
  // Both ends are marked together, so testing the first is enough to keep a pair from being
  // counted twice.
  if (!stayedRight || !first || !last || first->key != last->key || first->isMatched)
    return DrawLineController::instance->DestroyLastLine();

  for (const auto& end : {first, last}) {
    end->isMatched = true;
    end->onMatched();
  }
  Haptics::Play(Haptic::LightImpact);
  const auto pegOf = [](const PairEnd& end) {
    const Object* peg = end.object().FindDeep("Peg");
    return peg ? peg->Position() : end.object().Position();
  };
  DrawLineController::instance->StraightenLastLine(pegOf(*first), pegOf(*last));
  DrawLineController::instance->SetLastLineColorGreen();
  if (++_trueAnswerCount == _questionCount) EventManager::Instance()->onStageCompleted();
}

}  // namespace Hometide::Homework
