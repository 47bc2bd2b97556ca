/*
 * Runs a combing level: once the hair is shown, holding the screen moves the comb along its path,
 * while events of its clip trigger the strokes. Arrival in the end zone brings one last stroke and
 * then the mirror.
 */
#include "minigames/hair/combing/comb_driver.h"

#include "engine/input/haptics.h"
#include "engine/input/input.h"

namespace Hometide::HairCombingGame {

void CombDriver::CombHair() {
  Stroke();
  Haptics::Play(Haptic::MediumImpact);
}

void CombDriver::OnFirstFrame() { StartRoutine(StartSequence()); }

Routine CombDriver::StartSequence() {
  co_await ShowHair();
  _hairShown = true;
  combAnim->OnEvent("Combing", [] { Instance->CombHair(); });
  combAnim->Play();
}

void CombDriver::OnFrame() {
  // A frame in which Pressed() is true leaves speed and glitter as they were.
  if (!_hairShown || isGameOver || Input::Pressed()) return;
  combBezierWalker->speed = Input::Held() ? combMaxSpeed * combBezierWalker->Direction() : 0;
  if (combGlitter && combGlitter->IsEmitting() != Input::Held()) {
    if (Input::Held()) {
      combGlitter->Play();
    } else {
      combGlitter->Stop();
    }
  }
}

void CombDriver::OnLateFrame() {
  if (isGameOver) return;
  if (combBezierWalker->HasArrived(endZone)) {
    StartRoutine(EndRoutine());
    return;
  }
  combBezierWalker->LeadCamera(*salon->cameraTR, cameraOffset);
  combBezierWalker->FaceHead();
}

Routine CombDriver::EndRoutine() {
  // Set first, so that later calls of OnLateFrame don't start this routine again.
  isGameOver = true;
  combBezierWalker->Skip(1);
  CombHair();
  combBezierWalker->speed = 0;
  combBezierWalker->object().SetActive(false);
  co_await salon->ShowInMirror();
}

}  // namespace Hometide::HairCombingGame
