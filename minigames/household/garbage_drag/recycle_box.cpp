/*
 * Plays out a box's refusal of a piece, from the warning to its flight back to the play area, and
 * switches the trigger colliders of the boxes together.
 */
#include "minigames/household/garbage_drag/recycle_box.h"

#include "engine/core/settings.h"
#include "engine/input/haptics.h"
#include "engine/scene/find.h"
#include "engine/tween/tweens.h"
#include "minigames/household/garbage_drag/game_manager.h"

namespace Hometide::GarbageSeparate {

Routine RecycleBox::ThrowBackRoutine(Handle<Garbage> garbage) {
  // Until this is cleared, `GarbageController` neither picks the piece up nor recalls it.
  garbage->isRejected = true;
  Haptics::Play(Haptic::Warning);
  co_await Wait(0.2f);
  feedback.animator->Play(Settings::GetInt("RECYCLE_ANIM_PUNCH") == 1 ? feedback.kPunch : feedback.kShake);
  co_await Wait(0.5f);

  feedback.failure->Play();
  garbage->PickObject();  // or gravity would fight the tweens
  const Handle<Object> piece = garbage->object();
  // The rise is awaited so that the piece is above the box before it moves sideways; the scaling
  // and the spin run alongside the flight.
  co_await TweenMoveY(piece, fallDownPoints.front().y + 0.4f, 0.2f);
  TweenScale(piece, 1, 0.1f);
  TweenRotate(piece, {-Random::Range(0, 360), 0, 0}, 0.2f)
      .SetLoops(2, LoopType::Incremental)
      .SetEase(Ease::OutCirc);
  co_await TweenMove(piece, GameManager::instance->RandomThrowBackPosition(), 0.5f);
  garbage->LeaveObject();
  // Set by hand, because `GarbageArea` ignores a piece that enters while it is off the free layer.
  garbage->isOnTheArea = true;
  garbage->isRejected = false;
}

void RecycleBoxController::OnFirstFrame() { _recycleBoxes = FindAll<RecycleBox>(); }

void RecycleBoxController::SetRecycleBoxColliders(bool isActive) {
  for (const auto& box : _recycleBoxes) {
    if (box->triggerCollider) box->triggerCollider->SetEnabled(isActive);
  }
}

}  // namespace Hometide::GarbageSeparate
