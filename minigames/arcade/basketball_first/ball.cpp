/*
 * Flies a ball and brings it back to the pose it was thrown from, with one routine for each throw.
 * Throw clears both flags; the routine then waits for a floor contact to set _touchedFloor, or for
 * the time limit, reports the landing and puts the ball back in hand. BallWatch reads the same two
 * flags through IsFlying.
 */
#include "minigames/arcade/basketball_first/ball.h"

#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "minigames/arcade/court/court.h"
#include "minigames/kit/ball_launcher.h"

namespace Hometide::Basketball {

void BallControll::Throw(Vec3 target, float height, float gravity) {
  _inHand = false;
  _touchedFloor = false;
  MiniGame::BallLauncher::Launch(object().Require<RigidBody>(), target, height, gravity);
  StartRoutine(FlyAndReturn());
}

Routine BallControll::FlyAndReturn() {
  const Vec3 home = object().Position();
  const Quat homeRotation = object().Rotation();
  const float deadline = Time::Now() + kFlightLimit;
  co_await WaitUntil([&] { return _touchedFloor || Time::Now() >= deadline; });
  // Reported before the wait, so that a listener can still call Abandon and keep the ball from
  // coming back.
  onLanded();
  co_await Wait(returnDelay);

  auto& body = object().Require<RigidBody>();
  body.useGravity = false;
  body.isKinematic = true;
  body.angularVelocity = kZero;
  ShowTrail(false);
  object().SetPose(home, homeRotation);
  if (readyDelay > 0) co_await Wait(readyDelay);
  // Set last, since a launcher may throw as soon as it sees the ball in hand.
  _inHand = true;
}

void BallControll::Abandon() {
  StopAllRoutines();
  _inHand = false;
  auto& body = object().Require<RigidBody>();
  body.useGravity = true;
  body.isKinematic = false;
}

void BallControll::ShowTrail(bool shown) { object().GetInChildren<TrailRenderer>()->SetEnabled(shown); }

void BallControll::OnCollisionEnter(const Collision& collision) {
  if (collision.object.tag == Court::kFloorTag) _touchedFloor = true;
}

void BallWatch::OnFrame() {
  object().SetPosition(ball && ball->IsFlying() ? ball->object().Position() : rest);
}

}  // namespace Hometide::Basketball
