/*
 * Switches a piece between being carried, kinematic on the held layer, and falling freely, and
 * drops it into a box, which keeps a piece of its own type and throws others back.
 */
#include "minigames/household/garbage_drag/garbage.h"

#include "engine/input/haptics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "minigames/household/garbage_drag/event_manager.h"
#include "minigames/household/garbage_drag/game_manager.h"
#include "minigames/household/garbage_drag/recycle_box.h"

namespace Hometide::GarbageSeparate {

void Garbage::PickObject() {
  object().layer = kHeldLayer;
  auto& body = object().Require<RigidBody>();
  body.isKinematic = true;
  body.constraints = Freeze::Rotation;
}

void Garbage::LeaveObject() {
  object().layer = kFreeLayer;
  auto& body = object().Require<RigidBody>();
  body.isKinematic = false;
  body.constraints = Freeze::None;
  // The piece starts from rest, whatever motion it had before.
  body.velocity = body.angularVelocity = kZero;
}

void Garbage::MoveToTargetPosition(Vec3 target, RecycleBox& box) {
  TweenScale(object(), 0.8f, 0.1f);
  TweenMove(object(), target, 0.1f).TieTo(&box).OnComplete([this, &box] {
    LeaveObject();
    // Starts for kept and rejected pieces alike, before the type is checked: the shrink begins 0.5
    // s after the move ends and is done at 0.7 s.
    TweenScale(object(), 0.5f, 0.2f).SetDelay(0.5f);
    if (garbageType != box.recycleBoxType) {
      isOnTheArea = true;
      return box.ThrowGarbageBack(*this);
    }
    box.feedback.success->Play();
    Haptics::Play(Haptic::LightImpact);
    EventManager::Instance()->onGarbagePlaced();
    // The tag changes only after the placed event is raised.
    object().SetTag(kPlacedGarbageTag);
  });
}

void Garbage::ComeBackToArea() {
  object()
      .SetActive(false)
      .SetPosition(GameManager::instance->RandomThrowBackPosition() + kDown * 0.2f)
      .SetActive(true);
  LeaveObject();
}

}  // namespace Hometide::GarbageSeparate
