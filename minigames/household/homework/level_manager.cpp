/*
 * Leads from each solved worksheet to the next one, or to the end of the level after the last.
 */
#include "minigames/household/homework/level_manager.h"

#include "minigames/household/homework/event_manager.h"
#include "minigames/household/homework/game_manager.h"
#include "minigames/household/homework/gui_manager.h"

namespace Hometide::Homework {

void LevelManager::OnStageCompleted() {
  // With three stages, the counts 1 and 2 each create a worksheet and 3 ends the level. The number
  // moves on before the routine runs, so CreateStage already finds the next stage.
  if (++_stageNo < std::ssize(_stages)) {
    StartRoutine(CreateStageRoutine());
  } else {
    EventManager::Instance()->onLevelCompleted();
  }
}

void LevelManager::PlayStageTransitionAnimation() {
  GameManager::instance->PlayGirlAnimation();
  GameManager::instance->confettiParticleObject->Play();
  _currentStage->Destroy();
  GUIManager::instance->ShowStageMessage();
}

Routine LevelManager::CreateStageRoutine() {
  co_await Wait(0.8f);
  PlayStageTransitionAnimation();
  co_await Wait(1.8f);
  CreateStage();
}

}  // namespace Hometide::Homework
