/*
 * Runs a round of rope skipping from the first tap to the result. Begin waits for the tap and sets
 * the rope turning; from then on OnFixedStep moves the rope and watches for it to cross the leg
 * line, while OnFrame turns taps into jumps. The two meet in _inAirTime, which GirlJump sets and
 * JudgeCrossing compares with the clock. _isGameOver holds back both input and turning, before the
 * start as well as after the end.
 */
#include "minigames/hair/jumping_rope/game_manager.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/level_flow.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::JumpingRope {
namespace {

constexpr Vec3 kRestingGravity{0, -40, 0};
/// Slightly upwards: the force field alone swings the rope, and it should not drag on the ground.
constexpr Vec3 kTurningGravity{0, 10, 0};
// Turning time that goes unjudged. With the start delay of 0.2 s, judging begins about 0.51 s
// after the first jump, just after its 0.5 s in the air.
constexpr float kProtectedSeconds = 0.31f;
constexpr int kCatchingIterations = 20;

// Degrees run from +z towards up, so at 270, the lowest point, the motion is towards +z.
Vec3 OnCircle(float degrees) { return {0, std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

float CalculateHorizontalFOV(float verticalFOV, float aspect) {
  return 2 * std::atan(std::tan(verticalFOV * kDegToRad / 2) * aspect) * kRadToDeg;
}

float CalculateVerticalFOV(float horizontalFOV, float aspect) {
  return CalculateHorizontalFOV(horizontalFOV, 1 / aspect);
}

void GameManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // On a narrower screen the camera keeps its width by itself.
  Camera& camera = *Camera::Main();
  const float aspect = std::max(camera.Aspect(), Camera::kDesignAspect);
  const float across = CalculateHorizontalFOV(camera.fieldOfView, aspect);
  // Two parts the wanted angle to one part the lens's own: 36.5 wanted and 15 across give (73 +
  // 15) / 3, about 29.3 degrees, which is then turned back into a vertical angle.
  camera.fieldOfView = CalculateVerticalFOV((2 * cameraHorizontalFOV + across) / 3, aspect);
}

Routine GameManager::Begin() {
  // The centres must be stored before the first TurnRope, which places each end relative to its
  // own.
  for (const auto& end : ropeEndPoints) _ropeEndPointsCenter.push_back(end->Position());
  TurnRope();
  ropeSolver->gravity = kRestingGravity;
  ropeForceField->SetActive(false);
  co_await Wait(0.25f);

  Tessary::UI().SetTapToDoStuffTutorialLabel("Tap to Jump!");
  Tessary::UI().Show(UIElementType::TapToDoStuffTutorial);
  co_await WaitUntil(Input::Pressed);
  Tessary::UI().Hide(UIElementType::TapToDoStuffTutorial);
  GirlJump();
  co_await Wait(gameStartDelay);

  _isGameOver = false;
  ropeForceField->SetActive(true);
  ropeSolver->gravity = kTurningGravity;
  girlLegCollider->SetActive(false);
  co_await Wait(kProtectedSeconds);
  _isInvincible = false;
}

void GameManager::OnFrame() {
  Tessary::UI().Hide(UIElementType::CalloutText, 0);
  if (!_isGameOver && Input::Pressed() && Time::Now() >= _nextJumpTime) GirlJump();
}

void GameManager::GirlJump() {
  Haptics::Play(Haptic::LightImpact);
  _nextJumpTime = Time::Now() + jumpDelay;
  // The moment she lands. As jumpDelay is 0.1 s longer than jumpSpeed, she is open to the rope for
  // at least that long between jumps.
  _inAirTime = Time::Now() + jumpSpeed;
  girl->Play(Art::Pose::Jump, 0.05f);
}

void GameManager::OnFixedStep() {
  if (_isGameOver) return;
  TurnRope();
  if (_isInvincible) return;
  const float z = ropePath->object().InverseTransformPoint(ropePath->Path().PointAt(0.5f)).z;
  // Counts only a pass towards +z, as from -1.4 to -1.1 over a line at -1.25. The previous z
  // starts at 1 and is not updated during the protected time, so the first judged step cannot
  // count.
  if (_ropePrevMiddlePointZ <= -girlLeftLegOffset && -girlLeftLegOffset <= z) JudgeCrossing();
  _ropePrevMiddlePointZ = z;
}

void GameManager::TurnRope() {
  ropeEndPointsRotation = Repeat(ropeEndPointsRotation + ropeSpeed * Time::FixedDelta(), 360);
  for (size_t i = 0; i < ropeEndPoints.size(); ++i) {
    ropeEndPoints[i]->SetPosition(_ropeEndPointsCenter[i] +
                                  OnCircle(ropeEndPointsRotation) * ropeEndPointsRotationRadius);
  }
  ropeForceField->SetRotation(
      LookRotation(OnCircle(ropeEndPointsRotation + ropeMiddlePointRotationOffset), kRight));
}

void GameManager::JudgeCrossing() {
  if (Time::Now() >= _inAirTime) {
    Haptics::Play(Haptic::HeavyImpact);
    StartRoutine(GameOver(false));
    return;
  }
  Haptics::Play(Haptic::MediumImpact);
  // Needs at least one mark in scoreUI; the jump that lights the last one wins.
  Graphic& mark = *scoreUI[_score++];
  mark.color = kWhite;
  onScored(mark);
  if (_score >= std::ssize(scoreUI)) StartRoutine(GameOver(true));
}

Routine GameManager::GameOver(bool success) {
  // Stops TurnRope from the next fixed step on, which would otherwise overwrite the tweens that
  // bring the rope's ends back to their centres.
  _isGameOver = true;
  // On a failure the collider comes on at once, to catch the rope at her legs; after a win it
  // stays off until the rope has had 0.3 s to settle.
  if (!success) girlLegCollider->Translate(kForward * girlLegColliderOffset).SetActive(true);
  for (size_t i = 0; i < ropeEndPoints.size(); ++i)
    TweenMove(ropeEndPoints[i], _ropeEndPointsCenter[i], 0.75f);
  ropeForceField->SetActive(false);
  ropeSolver->gravity = kRestingGravity;
  ropeSolver->collisionIterations = kCatchingIterations;
  if (success) MiniGame::PlayCelebration();
  co_await Wait(0.15f);

  girl->Play(success ? Art::Pose::Cheer : Art::Pose::Sulk, 0.5f);
  onGameOver(success);
  if (!success) {
    co_await Wait(1);
    MiniGame::ShowLevelFailed();
    co_return;
  }
  co_await Wait(0.15f);
  girlLegCollider->SetActive(true);
  // The result card comes over the middle of the screen, where the family stands: end on her smile, seen a
  // little from above, so that the ground and not the sky fills the picture behind them.
  // The camera swings up about her face, which keeps its place on the screen.
  Object& eye = Camera::Main()->object();
  const Vec3 face = girl->GetHead().object().Position();
  const Quat swing = AngleAxis(closingTilt, eye.TransformDirection(kRight));
  TweenRotate(eye, swing * eye.Rotation(), 0.7f).SetEase(Ease::InOutSine);
  // The offset from her face gets the same swing as the rotation; turning only one of them would
  // shift her in the picture.
  TweenMove(eye, face + swing * (MiniGame::FaceClearOfResultPosition(*girl) - face), 0.7f)
      .SetEase(Ease::InOutSine);
  co_await Wait(2.3f);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::JumpingRope
