/*
 * Turns a drag into the scissors' movement along their path and ends the level when they arrive.
 * OnFrame follows the finger, while the clip's closing event, not the input, calls CutHair, which
 * leaves the cutting to the subclass's Snip. OnLateFrame then looks for the end of the path or
 * moves the camera along. scissorsAnim must be set before OnCreate runs.
 */
#include "minigames/hair/cutting/scissors_driver.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"

namespace Hometide::HairCuttingGame {
namespace {

constexpr Hair::ToolWalker::EndZone kEndZone{0.9f, 0.06f};

}  // namespace

void ScissorsDriver::CutHair() { Haptics::Play(Snip() ? Haptic::MediumImpact : Haptic::LightImpact); }

void ScissorsDriver::OnCreate() {
  SingletonBehaviour::OnCreate();
  scissorsAnim->OnEvent("ScissorsClosed", [] { Instance->CutHair(); });
}

void ScissorsDriver::OnFrame() {
  if (!gameStarted || isGameOver) return;
  if (Input::Pressed()) {
    isPointerDown = true;
    _initialPointerPos = Input::Position();
    scissorsAnim->Play("ScissorsAnim", _lastScissorsAnimTime);
  } else if (isPointerDown && Input::Held()) {
    Steer();
  } else if (isPointerDown) {
    StopScissors();
  }
}

void ScissorsDriver::Steer() {
  const float dx = (Input::Position().x - _initialPointerPos.x) / Screen::Width();
  // Taking off the clamped part lets the speed grow from zero at the dead zone's edge: a drag of
  // 0.15 of the width leaves 0.10, and times -1.4 that is -0.14, within the limit of 0.16.
  const float pastDeadZone = dx - Clamp(dx, -pointerMinHorizontalMovement, pointerMinHorizontalMovement);
  scissorsBezierWalker->speed = Clamp(pastDeadZone * scissorsSpeed.x, -scissorsMaxSpeed, scissorsMaxSpeed);

  Object& path = scissorsBezierWalker->spline->object();
  const float rise = Input::Delta().y / Screen::Height() * scissorsSpeed.y * Time::Delta();
  path.SetPosition(
      WithY(path.Position(), Clamp(path.Position().y + rise, scissorsYRange.x, scissorsYRange.y)));
}

void ScissorsDriver::StopScissors() {
  scissorsBezierWalker->speed = 0;
  isPointerDown = false;
  // The next press plays the clip on from this point instead of from its start.
  _lastScissorsAnimTime = scissorsAnim->NormalizedTime();
  scissorsAnim->Stop();
}

void ScissorsDriver::OnLateFrame() {
  if (isGameOver) return;
  if (scissorsBezierWalker->HasArrived(kEndZone)) {
    StartRoutine(EndRoutine());
    return;
  }
  if (cameraRise == 0 && cameraTrail == 0) {
    scissorsBezierWalker->LeadCamera(*salon->cameraTR, cameraDistance);
  } else {
    scissorsBezierWalker->LeadCamera(*salon->cameraTR, Vec3(cameraTrail, cameraRise, cameraDistance));
  }
  scissorsBezierWalker->FaceHead();
}

Routine ScissorsDriver::EndRoutine() {
  isGameOver = true;
  scissorsBezierWalker->Skip(0.01f);
  // Called directly, so that the last snip does not depend on where the clip stands.
  CutHair();
  StopScissors();
  scissorsAnim->object().SetActive(false);
  guideLine->SetActive(false);
  co_await salon->ShowInMirror();
}

}  // namespace Hometide::HairCuttingGame
