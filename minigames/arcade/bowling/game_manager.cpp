/*
 * Runs a level as a timed loop: a tap releases the ball and starts a timer, which the ball resets
 * through BeginCountDown when it hits a standing pin or the back. When time runs out the ball
 * returns, and the last try loses. The win is checked before the timer, so pins may also fall
 * late.
 */
#include "minigames/arcade/bowling/game_manager.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/tag_check.h"

namespace Hometide::ToiletPaperBowling {

void GameManager::Roll() {
  if (_isMoving || _isGameOver) return;
  _isMoving = true;
  _timeToCount = kLongestRoll;
  ++_amountOfTries;
  tryIcons.UIIconRemove();
  ball->Release(force);
  Haptics::Play(Haptic::MediumImpact);
}

void GameManager::OnFirstFrame() {
  if (pins.empty()) LogError("The bowling level's list of pins is empty.");
  MiniGame::ReportTaggedWithout<Pins>("Pin", "Pins");
}

void GameManager::OnFrame() {
  if (_isGameOver) return;
  if (AreAllPinsDown()) return Decide(true);
  if (!_isMoving) return;
  _timeToCount -= Time::Delta();
  if (_timeToCount > 0) return;
  _isMoving = false;
  ball->ResetBall();
  if (_amountOfTries >= MaxAmountOfTries) Decide(false);
}

bool GameManager::AreAllPinsDown() const {
  return std::ranges::none_of(pins, [](const Handle<Pins>& pin) { return pin->isStanding; });
}

// Sets _isGameOver first, so that Roll and OnFrame do nothing from here on.
void GameManager::Decide(bool won) {
  _isGameOver = true;
  onDecided(won);
  if (!won) return MiniGame::ShowLevelFailed();
  MiniGame::PlayCelebration();
  After(1, MiniGame::ShowLevelCompleted);
}

}  // namespace Hometide::ToiletPaperBowling
