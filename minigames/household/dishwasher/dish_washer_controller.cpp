/*
 * Drives the machine through one wash with routines that wait on the parts' isOpen flags. The
 * start of the detergent stage opens the cap and the door and puts the baskets away. Its end
 * closes cap and door in turn, starts the animations and the display, and raises the event that
 * moves the camera inside.
 */
#include "minigames/household/dishwasher/dish_washer_controller.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "minigames/household/dishwasher/event_manager.h"

namespace Hometide::Dishwasher {

void DishWasherController::CloseAll() {
  // CloseIt ignores a request while this is false, so it has to be set first.
  canOpenBaskets = true;
  for (const auto& basket : {upperShelf, lowerShelf}) {
    if (!basket->isOpen) continue;
    CompleteAllTweens();
    basket->CloseIt();
  }
}

void DishWasherController::OnDetergentProcessStarted() {
  OpenOrCloseDetergentCap();
  CloseAll();
  dishwasherCover->OpenIt();
}

void DishWasherController::OnDetergentProcessEnded() {
  OpenOrCloseDetergentCap();
  StartRoutine(StartDishwasherProcess());
}

void DishWasherController::OpenOrCloseDetergentCap() {
  detergentCap->isOpen ? detergentCap->CloseIt() : detergentCap->OpenIt();
}

Routine DishWasherController::OpenCoverAndUpperShelfRoutine() {
  co_await Wait(0.2f);
  dishwasherCover->OpenIt();
  co_await WaitUntil([this] { return dishwasherCover->isOpen; });
  upperShelf->OpenIt();
}

Routine DishWasherController::StartDishwasherProcess() {
  // The cap's tween clears isOpen and then sets canOpenBaskets. A door told to close any sooner
  // would ignore it, and the next wait would never end.
  co_await WaitWhile([this] { return detergentCap->isOpen; });
  dishwasherCover->CloseIt();
  co_await WaitWhile([this] { return dishwasherCover->isOpen; });
  powerButton->SetEnabled(true);
  co_await Wait(0.4f);
  for (const auto& rotor : rotors) rotor->SetEnabled(true);
  StartRoutine(CountDown());
  co_await Wait(0.4f);
  EventManager::Instance()->onInsideCameraProcessStarted();
  co_await Wait(0.4f);
  dishwasherCover->object().SetActive(false);
  co_await Wait(0.2f);
  smokeParticle->SetActive(true);
}

Routine DishWasherController::CountDown() {
  timerText->object().SetActive(true);
  for (float elapsed = 0; elapsed < kCountdownSeconds; elapsed += Time::Delta()) {
    // Thirty seconds pass in three: at 1.5 s the display reads 0:15.
    timerText->text =
        fmt::format("0:{:02}", static_cast<int>(Lerp(kCountdownFrom, 0, elapsed / kCountdownSeconds)));
    co_await NextFrame();
  }
  timerText->text = "0:00";
}

}  // namespace Hometide::Dishwasher
