/*
 * Answers the stage events, either with a direct call to the object in charge or with a timed
 * routine that raises the next event. The chain runs from the detergent through the wash and the
 * look inside to the clean dishes and the end of the level.
 */
#include "minigames/household/dishwasher/game_manager.h"

#include "minigames/household/dishwasher/camera_controller.h"
#include "minigames/household/dishwasher/dish_washer_controller.h"
#include "minigames/household/dishwasher/event_manager.h"
#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

void GameManager::OnDishwasherProcessStarted() { EventManager::Instance()->onDetergentProcessStarted(); }

void GameManager::OnDetergentProcessStarted() {
  DishWasherController::instance->OnDetergentProcessStarted();
  detergentBox->StartRoutine(detergentBox->DetergentFrontRoutine());
}

void GameManager::OnDetergentProcessEnded() { DishWasherController::instance->OnDetergentProcessEnded(); }

void GameManager::OnLevelCompleted() { LevelManager::instance->OnLevelCompleted(); }

Routine GameManager::InsideCameraProcessRoutine() {
  CameraController::instance->SetVCameraActive(CameraType::DishwasherInside);
  EventManager::Instance()->onCleanDirt();
  co_await Wait(insideCameraDuration);
  CameraController::instance->SetVCameraActive(CameraType::Dishwasher);
  DishWasherController::instance->dishwasherCover->object().SetActive(true);
  co_await Wait(0.3f);
  EventManager::Instance()->onCleanDishesCameraProcessStarted();
  co_await Wait(0.3f);
  // Comes 0.3 s into CleanDishesCameraProcessRoutine, so before the clean dishes show, at 1.0 s,
  // and before the level ends, at 1.8 s.
  EventManager::Instance()->onCleaningEnded();
}

Routine GameManager::CleanDishesCameraProcessRoutine() {
  CameraController::instance->SetVCameraActive(CameraType::CleanDishes);
  co_await Wait(0.8f);
  cleanDishHolder.smokeParticle->SetActive(true);
  // The smoke gets a head start of 0.2 s, so that it covers the moment when the dishes appear.
  co_await Wait(0.2f);
  cleanDishHolder.cleanDishes->SetActive(true);
  co_await Wait(0.8f);
  EventManager::Instance()->onLevelCompleted();
}

}  // namespace Hometide::Dishwasher
