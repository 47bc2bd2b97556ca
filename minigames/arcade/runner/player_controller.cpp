/*
 * Runs the hopping game from press to finish. A press on the ground makes the runner jump and
 * starts the game, after which each frame moves its parent forward. Triggers then decide the end:
 * enough counters lead to `Finish`, anything else to a crash.
 */
#include "minigames/arcade/runner/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"

namespace Hometide::Gameboy {

void PlayerController::OnFirstFrame() {
  ConsolePlayer::OnFirstFrame();
  _nextBoost = Time::RealNow() + timeToBoost;
}

void PlayerController::OnFrame() {
  if (_gameOver) return;
  if (Input::Pressed() && TakesInput() && IsGrounded()) Jump();
  if (!HasStarted()) return;

  if (!HasCrashed()) {
    Object& carrier = *object().Parent();
    carrier.Translate(carrier.Right() * horizontalSpeed * Time::Delta());
    AddPoint();
  }
  // Measured in real time, as game time would shorten the wait with every boost. The scale grows
  // by adding: 1, 1.15, 1.3.
  if (Time::RealNow() > _nextBoost) {
    _nextBoost = Time::RealNow() + timeToBoost;
    Time::SetScale(Time::Scale() + boostAmount);
  }
}

bool PlayerController::IsGrounded() const {
  const Bounds bounds = object().Require<BoxCollider2D>().WorldBounds();
  // For a collider 1 high the ray is 0.5 + 0.5 = 1 long, so a press counts already when the feet
  // are within half a unit of the ground.
  const auto hit = Physics2D::Raycast(bounds.Center(), kDown, bounds.Extents().y + 0.5f, layerMask);
  return hit && hit->object->tag == "Ground";
}

void PlayerController::Jump() {
  StartGame();
  object().Require<Animator>().SetTrigger("jump");
  object().Require<RigidBody2D>().AddForce({0, jumpForce});
  PressButton();
}

void PlayerController::OnTriggerEnter(Collider2D& other) {
  if (other.object().tag == "obstacleCounter") {
    if (++_obstacleCount >= kCountersToWin) Win(Finish());
  } else if (Crash()) {
    object().Require<Animator>().SetTrigger("death");
  }
}

// `OnFrame` keeps moving the carrier, now at 3 units/s, until `_gameOver` is set, so the runner
// comes up to the flag while the pennant drops.
Routine PlayerController::Finish() {
  horizontalSpeed = 3;
  const Handle<Object> goal = Instantiate(flag, {object().Position().x + 4, 0.481f, 0}, kNoRotation);
  co_await Wait(1);
  goal->GetInChildren<Animator>()->SetTrigger("flagDown");
  co_await Wait(0.5f);
  _gameOver = true;
  object().Require<Animator>().SetBool("isIdling", true);
  Haptics::Play(Haptic::Success);
  co_await Wait(1);
  co_await Celebrate();
}

}  // namespace Hometide::Gameboy
