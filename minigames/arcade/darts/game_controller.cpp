/*
 * Runs a round of darts: the crosshair travels along its path, a tap launches the dart in hand at
 * wherever the crosshair is, and the next dart follows after a short delay. A dart reports back
 * through its slot, and is then stopped, scored and counted. The level manager is asked whether
 * play goes on before each throw and each new dart.
 */
#include "minigames/arcade/darts/game_controller.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/kit/ball_launcher.h"

namespace Hometide::Dart {

using Arcade::LevelManager;
using Arcade::UIManager;

constexpr float kNextDartDelay = 0.4f;  // s
constexpr float kArcHeight = 0.25f;     // above the higher end of the throw

void GameController::OnEnable() { inputReceiver->OnPointerDownEvent.Set(this, &GameController::PointerDown); }

void GameController::OnDisable() {
  if (inputReceiver) inputReceiver->ClearPointerSlots();
}

void GameController::OnFirstFrame() {
  ShowScore();
  // Counted before the first dart is taken off the list.
  _dartCount = static_cast<int>(darts.size());
  PrepareDart();
}

void GameController::OnFrame() {
  if (currentSpeed != 0) {
    _distanceTravelled += currentSpeed * Time::Delta();
    crosshair->SetPosition(crosshairPath->PointAtDistance(_distanceTravelled, endOfPath));
  }
  if (currentRotateSpeed != 0)
    crosshairPath->object().RotateLocal({0, 0, currentRotateSpeed * Time::Delta()});
}

void GameController::PrepareDart() {
  if (!LevelManager::Instance->IsContinue || darts.empty()) {
    handIK->object().SetActive(false);
    return;
  }
  _currentDart = darts.back();
  darts.pop_back();
  _currentDart->OnTriggeredPoint.Set(this, &GameController::DartTriggeredPoint);
  _currentDart->object().SetParent(nullptr).SetPose(dartPosition->Position(), Euler(0, 0, 270));
  handIK->SetHoldPosition(*_currentDart->HoldPosition);
}

void GameController::PointerDown(const PointerEvent&) {
  // No dart is in hand during the delay, so a second tap then does nothing.
  if (!LevelManager::Instance->IsContinue || !_currentDart) return;
  ThrowDart();
  UIManager::Instance->UIIconRemove();
  After(kNextDartDelay, [this] { PrepareDart(); });
}

void GameController::ThrowDart() {
  const Vec3 target = crosshair->Position();
  // A target 0.3 above the dart gives a height of 0.55.
  const float height = std::abs(target.y - _currentDart->object().Position().y) + kArcHeight;
  MiniGame::BallLauncher::Launch(*_currentDart->Rigidbody, target, height, gravity);
  Object& thrower = handIK->object();
  // Aiming at the hand's own height turns it without tilting it.
  thrower.LookAt(WithY(target, thrower.Position().y));
  Haptics::Play(Haptic::SoftImpact);
  _currentDart = nullptr;
}

void GameController::DartTriggeredPoint(DartController& dart, const PointArea* area) {
  dart.OnTriggeredPoint.Clear();
  dart.Rigidbody->useGravity = false;
  dart.Rigidbody->isKinematic = true;

  const float points = area ? area->Score : 0;
  _score += points;
  ShowScore();
  --_dartCount;
  Haptics::Play(Haptic::Success);
  onDartCounted(dart, points);

  // Success is tested first, so a last dart that takes the score from 35 to 40 wins. Failure goes
  // by the darts counted, not by the list, which is already empty while the last one is in hand or
  // flying.
  if (_score >= successScore) {
    LevelManager::Instance->LevelCompleted();
  } else if (_dartCount == 0) {
    LevelManager::Instance->LevelFailed();
  }
}

void GameController::ShowScore() {
  UIManager::Instance->SetScore(fmt::format("Score : {:g} / {:g}", _score, successScore));
}

}  // namespace Hometide::Dart
