/*
 * Switches the ball between two modes. ResetBall makes it kinematic and lets an endless tween
 * swing it; Release ends that tween and hands the ball to physics. Its collisions then tell
 * GameManager when to start the countdown, and GameManager calls ResetBall when that runs out.
 */
#include "minigames/arcade/bowling/move_left_and_right.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/bowling/game_manager.h"
#include "minigames/arcade/bowling/pins.h"

namespace Hometide::ToiletPaperBowling {

void MoveLeftAndRight::Release(Vec3 force) {
  // Otherwise the swing would go on setting x against the physics.
  KillTweens(object());
  auto& body = object().Require<RigidBody>();
  body.constraints = Freeze::Rotation;
  After(0.02f, [&body] { body.constraints = Freeze::PositionX; });
  body.useGravity = true;
  body.isKinematic = false;
  body.velocity = body.angularVelocity = kZero;
  body.AddForce(force);
  trail->SetActive(true);
}

void MoveLeftAndRight::ResetBall() {
  _ballHitPins = _reachedBack = false;
  auto& body = object().Require<RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
  body.constraints = Freeze::PositionY;
  trail->SetActive(false);
  object().SetLocalPosition(kStart).SetLocalRotation(kNoRotation);
  TweenLocalMoveX(object(), kSwingTo, kSwingSeconds)
      .SetLoops(kEndlessLoops, LoopType::Yoyo)
      .SetEase(Ease::InOutQuad);
}

void MoveLeftAndRight::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.collider.object();
  if (_ballHitPins) return;
  _ballHitPins = other.tag == "Pin" && other.Require<Pins>().isStanding;
  // The exchange lets just the first touch of the back restart the countdown, so a ball that
  // bounces there cannot prolong the try.
  const bool missed = other.tag == "BackBlocker" && !std::exchange(_reachedBack, true);
  if (_ballHitPins || missed) GameManager::Instance->BeginCountDown();
}

}  // namespace Hometide::ToiletPaperBowling
