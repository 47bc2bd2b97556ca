/*
 * Moves the bird up and down under gravity and its carrier forward, frame by frame, and decides
 * what a touched trigger means. A press goes through Flap, which sets the vertical speed that
 * OnFrame then wears down. OnTriggerEnter adds points, stops the carrier on a crash, or hands
 * Finish to Win at the fifth point; once Finish sets _gameOver, OnFrame does nothing more.
 */
#include "minigames/arcade/flappy/movement.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace Hometide::Gameboy {
namespace {

constexpr float kSteepestTilt = 30;  // degrees

}  // namespace

void Movement::OnFrame() {
  if (_gameOver) return;
  if (!Input::Pressed() && !Input::KeyPressed(Key::Space)) {
    object().Require<Animator>().SetTrigger("flappyIdle");
  } else if (TakesInput()) {
    StartGame();
    Flap();
    PressButton();
  }
  _verticalSpeed -= gravity * Time::Delta();
  if (!_tweeningRotation) object().SetEulerAngles({0, 0, Tilt()});
  object().Translate(kUp * _verticalSpeed * Time::Delta());
  Object& carrier = *object().Parent();
  carrier.Translate(carrier.Right() * horizontalSpeed * Time::Delta());
}

void Movement::Flap() {
  object().Require<Animator>().SetTrigger("fly");
  // The speed is replaced, not added to, so quick taps don't stack: 2.5 against a gravity of 4
  // lifts the bird for about 0.6 s and 0.8 units.
  _verticalSpeed = jumpForce;
  // Keeps OnFrame from overwriting the rotation while the tween raises the nose.
  _tweeningRotation = true;
  KillTweens(object());
  TweenRotate(object(), Vec3(0, 0, kSteepestTilt), 0.2f).TieTo(this).OnComplete([this] {
    _tweeningRotation = false;
  });
}

float Movement::Tilt() const {
  // A stopped bird has no forward speed to divide by.
  if (horizontalSpeed == 0) return Sign(_verticalSpeed) * kSteepestTilt;
  return Clamp(_verticalSpeed * 90 / horizontalSpeed, -kSteepestTilt, kSteepestTilt);
}

void Movement::OnTriggerEnter(Collider2D& other) {
  if (other.object().tag == "score" && !_gameOver) {
    AddPoint();
    Haptics::Play(Haptic::SoftImpact);
    if (Score() >= kColumnsToWin) Win(Finish());
  } else if (Crash()) {
    horizontalSpeed = 0;
    object().Require<Animator>().SetTrigger("death");
  }
}

Routine Movement::Finish() {
  finishLine->SetPosition(WithX(finishLine->Position(), object().Position().x + 6)).SetActive(true);
  co_await Wait(2);
  horizontalSpeed = 0;
  _gameOver = true;
  Haptics::Play(Haptic::Success);
  co_await Celebrate();
}

}  // namespace Hometide::Gameboy
