/*
 * Moves the tube after the finger and carries beads through a catch, hold and release cycle.
 * OnFrame reads the input and moves the tube, OnTriggerEnter catches beads, and OnFixedStep pulls
 * the caught ones up. DropBeads hands them from `_controlledBeads` to `_beadsToRelease`, whose
 * beads are pushed down until they are below the mouth.
 */
#include "minigames/hair/bead_sorting/tube_controller.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/hair/bead_sorting/game_manager.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::BeadSortingGame {
namespace {

constexpr float kPushInterval = 0.1f;  // Seconds.
constexpr float kCentringSeconds = 0.5f;

}  // namespace

void TubeController::OnActiveColorChanged(Color color) {
  pointer->SetColor(GameManager::Tint(color, pointerColorTint));
  for (const auto& renderer : colorRenderers) renderer->SetColor(color);
}

void TubeController::OnFrame() {
  if (Input::Pressed() && !IsPointerOverUIMultiPlatform()) {
    _isHeld = true;
    // Beads that are inside already enter anew.
    triggerCollider->SetEnabled(false);
    triggerCollider->SetEnabled(true);
  } else if (Input::Released()) {
    DropBeads();
  } else if (_isHeld && Input::Held()) {
    Steer();
  }
  // Steer moves only the target; the tube closes part of the gap each frame. At a smoothness of 20
  // and 60 frames a second that is 20 / 60, a third of what is left.
  object().SetPosition(Lerp(object().Position(), _targetPos, tubeMovementSmoothness * Time::Delta()));
  KeepBeadsCentred();
  PushReleasedBeads();
}

void TubeController::OnFixedStep() {
  for (const auto& [bead, checkTime] : _controlledBeads) {
    // Normalized, so the pull is equally strong at any distance from the top point.
    bead->Rigidbody().AddForce(Normalized(topPoint->Position() - bead->object().Position()) * beadPullForce);
  }
}

void TubeController::OnTriggerEnter(Collider& other) {
  Bead* bead = _isHeld ? Bead::Of(other) : nullptr;
  // Beads already in their own zone stay put, so passing over sorted ones does not undo them.
  if (!bead || bead->IsInCorrectColorZone() || bead->IsHeldByTube()) return;
  if (bead->ColorIndex != GameManager::Instance->ActiveColorIndex()) return;

  _controlledBeads.push_back({bead, Time::Now() + beadsDistanceCheckInterval});
  // A bead caught again while still being pushed out must leave that list, or the pushes would
  // work against the pull.
  std::erase(_beadsToRelease, bead);
  bead->object().SetParent(&object());
  bead->SetHeldByTube(true);
  bead->renderer->castShadows = false;
  Centre(*bead);
  Haptics::Play(Haptic::LightImpact);
}

void TubeController::Steer() {
  const Object& camera = Camera::Main()->object();
  // Without the camera's pitch, local x and z run along the table, as the ranges expect.
  const Quat heading = Euler(WithX(camera.EulerAngles(), 0));
  const Vec2 step = Input::Delta() * tubeSpeed * Time::Delta();
  Vec3 local = Inverse(heading) * (_targetPos - camera.Position());
  local.x = Clamp(local.x + step.x, tubeXRange.x, tubeXRange.y);
  local.z = Clamp(local.z + step.y, tubeZRange.x, tubeZRange.y);
  _targetPos = camera.Position() + heading * local;
  // The ranges make a square, whose corners lie over the round rim.
  const float out = Length(Vec2(_targetPos.x, _targetPos.z));
  // With a reach of 0.85, a target at (0.85, 0.85) is 1.2 out and is scaled back to about (0.6,
  // 0.6). The distance is taken from the world's origin.
  if (tubeReach > 0 && out > tubeReach) {
    _targetPos.x *= tubeReach / out;
    _targetPos.z *= tubeReach / out;
  }
}

void TubeController::DropBeads() {
  _isHeld = false;
  _beadsToRelease.clear();
  for (const auto& [bead, checkTime] : std::exchange(_controlledBeads, {})) {
    // The centring tweens aim at local 0. Left running on a bead without a parent, they would draw
    // it toward the world's x 0 and z 0.
    KillTweens(bead->object().SetParent(nullptr));
    bead->SetHeldByTube(false);
    bead->Rigidbody().AddForce(kDown * beadsReleaseForce, ForceMode::Impulse);
    _beadsToRelease.push_back(bead);
  }
  _beadsReleaseForceTime = Time::Now() + kPushInterval;
}

void TubeController::Centre(const Bead& bead) const {
  KillTweens(bead.object());
  TweenLocalMoveX(bead.object(), 0, kCentringSeconds);
  TweenLocalMoveZ(bead.object(), 0, kCentringSeconds);
}

void TubeController::KeepBeadsCentred() {
  for (auto& [bead, checkTime] : _controlledBeads) {
    if (Time::Now() < checkTime) continue;
    // Height is ignored: only sideways drift from the tube's axis counts. The default check
    // interval of 0.55 s outlasts the 0.5 s tween, so a bead has time to arrive before it is
    // centred again.
    if (Length(WithY(bead->object().Position() - topPoint->Position(), 0)) > beadsMaxStayRadius)
      Centre(*bead);
    checkTime = Time::Now() + beadsDistanceCheckInterval;
  }
}

void TubeController::PushReleasedBeads() {
  if (Time::Now() < _beadsReleaseForceTime) return;
  _beadsReleaseForceTime = Time::Now() + kPushInterval;
  // Beads below the mouth are out and need no more pushes.
  std::erase_if(_beadsToRelease,
                [this](const auto& bead) { return bead->object().Position().y < entryPoint->Position().y; });
  for (const auto& bead : _beadsToRelease)
    bead->Rigidbody().AddForce(kDown * 0.8f * beadsReleaseForce, ForceMode::Impulse);
}

}  // namespace Hometide::BeadSortingGame
