/*
 * Holds the clock at scale 0 until the first tap, then keeps score and settles whether a crash or
 * the finish decides the level.
 */
#include "minigames/arcade/console/console_player.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/console/hand_controller.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Gameboy {

void ConsolePlayer::OnFirstFrame() { Time::SetScale(0); }

// The scale is global, so a player that goes before the first tap would leave time stopped behind
// it.
void ConsolePlayer::OnDisable() { Time::SetScale(1); }

bool ConsolePlayer::TakesInput() const { return GameboyHandController::Instance->IsReady() && !HasCrashed(); }

void ConsolePlayer::StartGame() {
  if (HasStarted()) return;
  startText->SetActive(false);
  Time::SetScale(1);
}

void ConsolePlayer::PressButton() {
  // The press yoyos back to where it began, so a second tap must first bring the button to rest,
  // or it would settle pushed in.
  CompleteTweens(gameboyButton);
  TweenLocalMove(gameboyButton, gameboyButtonPressPos, kPressSeconds).SetLoops(2, LoopType::Yoyo);
  GameboyHandController::Instance->PushRightButton();
  Haptics::Play(Haptic::MediumImpact);
}

void ConsolePlayer::AddPoint() { scoreText->text = std::to_string(++_score); }

bool ConsolePlayer::Crash() {
  if (_playerDied || _celebrating) return false;
  _playerDied = true;
  if (_finish) _finish->Stop();
  Haptics::Play(Haptic::Failure);
  After(0.7f, MiniGame::ShowLevelFailed);
  return true;
}

void ConsolePlayer::Win(Routine finish) {
  if (_playerDied || _finish) return;
  _finish = StartRoutine(std::move(finish));
}

Routine ConsolePlayer::Celebrate() {
  // Set before the wait, so that a crash during that second no longer counts.
  _celebrating = true;
  MiniGame::PlayCelebration();
  co_await Wait(1);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::Gameboy
