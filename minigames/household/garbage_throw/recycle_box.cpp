/*
 * Measures how far a swipe points from a bin on the screen, and judges the pieces that enter the
 * bin's opening. A piece of the bin's own type counts toward the goal and may complete the level;
 * another only plays the failure feedback.
 */
#include "minigames/household/garbage_throw/recycle_box.h"

#include "engine/input/haptics.h"
#include "engine/render/camera.h"
#include "minigames/household/garbage_throw/managers.h"
#include "minigames/kit/trigger_listener.h"

namespace Hometide::GarbageSeparatev2 {

Vec2 RecycleBox::TargetScreenPoint() const {
  return Camera::Main()->WorldToScreenPoint(TargetPoint->Position());
}

RecycleBox::Aim RecycleBox::Inside(Vec2 swipeDir, Vec2 prevPoint) const {
  // A swipe 12 degrees counter-clockwise of the bin gives -12: inside a tolerance of 20, with an
  // angle of 12 and `negative` true.
  const float clockwise = -SignedAngle(Normalized(TargetScreenPoint() - prevPoint), swipeDir);
  return {std::abs(clockwise) <= cornerAngle, std::abs(clockwise), clockwise < 0};
}

void RecycleBox::OnFirstFrame() {
  TargetPoint->Require<MiniGame::TriggerListener>().OnTriggerEnterEvent.Set(this, &RecycleBox::TriggerEnter);
}

void RecycleBox::TriggerEnter(Collider& other) {
  const Handle<Garbage> garbage = other.object().Get<Garbage>();
  // The mark is set as it is read, so a piece that bounces into another bin is not judged twice.
  if (!garbage || std::exchange(garbage->FirstTrigger, true)) return;

  const bool belongs = garbage->garbageType == OwnGarbageType;
  onLanded(*garbage, belongs);
  if (belongs) {
    feedback.success->Play();
    Haptics::Play(Haptic::Success);
    if (UIManager::Instance->CheckSuccess() == 0) LevelManager::Instance->LevelCompleted();
    feedback.animator->Play(feedback.kPunch);
  } else {
    feedback.failure->Play();
    feedback.animator->Play(feedback.kShake);
  }
  After(1, [garbage] { garbage->object().SetActive(false); });
}

}  // namespace Hometide::GarbageSeparatev2
