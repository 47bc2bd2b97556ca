/*
 * Moves a spraying can along its path while the screen is held, and ends the game when the can
 * arrives. OnFrame sets the speed and paints, then OnLateFrame tests for arrival or moves the
 * camera. The isGameOver flag, set in EndRoutine, stops both.
 */
#include "minigames/hair/painting/dip_dye_game_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "minigames/hair/common/fade.h"

namespace Hometide::AndroidHairDipDye {

void GameManager::OnFirstFrame() { StartRoutine(StartSequence()); }

Routine GameManager::StartSequence() {
  co_await Hair::BlackOut();
  sprayCan->SetColor(painter.color);
  Hair::FadeIn();
}

void GameManager::OnFrame() {
  // The frame of the press itself does nothing; spraying starts on the next held frame.
  if (isGameOver || Input::Pressed()) return;
  if (!Input::Held()) return StopCan();
  sprayCan->Start();
  sprayCanBezierWalker->speed = sprayCanMaxSpeed * sprayCanBezierWalker->Direction();
  const Ray spray{sprayCan->object().Position(), sprayCanBezierWalker->Inward()};
  if (const std::optional<RaycastHit> hit = Physics::Raycast(spray, sprayReach)) {
    hair->Paint(painter, hit->point);
    sprayCan->Buzz();
  }
}

void GameManager::StopCan() {
  sprayCanBezierWalker->speed = 0;
  sprayCan->Stop();
}

void GameManager::OnLateFrame() {
  if (isGameOver) return;
  if (sprayCanBezierWalker->HasArrived({})) {
    StartRoutine(EndRoutine());
    return;
  }
  sprayCanBezierWalker->LeadCamera(*salon->cameraTR, cameraOffset);
  sprayCanBezierWalker->FaceHead();
}

Routine GameManager::EndRoutine() {
  isGameOver = true;
  // OnFrame ignores a release once the flag is set, so the can is stopped here.
  StopCan();
  sprayCan->object().SetActive(false);
  guide->Hide();
  HairPaintingGame::SetDipDyeMirrorView(*salon);
  co_await salon->ShowInMirror();
}

}  // namespace Hometide::AndroidHairDipDye
