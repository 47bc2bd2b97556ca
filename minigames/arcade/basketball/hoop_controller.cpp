/*
 * Counts a basket when a ball enters the score trigger, completes the level once CheckSuccess
 * returns 0, and shakes the ring when a ball meets a surface trigger.
 */
#include "minigames/arcade/basketball/hoop_controller.h"

#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/basketball/ball_trigger.h"
#include "minigames/arcade/common/level_kit.h"

namespace Hometide::Basketballv2 {

constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 2;

void HoopController::OnEnable() {
  scoreTrigger->OnTriggerEnterEvent.Set(this, &HoopController::ScoreTriggerHandler);
  for (const auto& surface : surfaceTriggers)
    surface->OnTriggerEnterEvent.Add(this, &HoopController::TriggerEnter);
}

void HoopController::OnDisable() {
  // The surfaces were joined with Add, so they lose this listener alone; the score trigger was
  // taken with Set and is cleared whole.
  for (const auto& surface : surfaceTriggers) {
    if (surface) surface->OnTriggerEnterEvent.Remove(this);
  }
  if (scoreTrigger) scoreTrigger->OnTriggerEnterEvent.Clear();
}

void HoopController::ScoreTriggerHandler(Collider& other) {
  auto* ball = other.object().Get<BallTrigger>();
  // A ball that bounces through the ring again is not counted twice.
  if (!ball || std::exchange(ball->FirstScore, true)) return;
  Haptics::Play(Haptic::Success);
  onScored();
  if (Arcade::UIManager::Instance->CheckSuccess() == 0) Arcade::LevelManager::Instance->LevelCompleted();
}

void HoopController::TriggerEnter(Collider& other) {
  // The ball test comes first, so that other objects do not set the flag. Strikes during a running
  // wobble are ignored.
  if (!other.object().Get<BallTrigger>() || std::exchange(_onAnimation, true)) return;
  TweenPunchRotation(object(), object().Forward() * kWobbleDegrees, kWobbleSeconds, 10, 1)
      .SetEase(Ease::InOutSine)
      .TieTo(this)
      .OnComplete([this] {
        object().SetLocalRotation(kNoRotation);
        _onAnimation = false;
      });
}

}  // namespace Hometide::Basketballv2
