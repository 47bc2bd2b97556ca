/*
 * Turns presses, drags and releases into throws. A press puts the crosshair at the hand, a drag
 * moves it just above the hoop's height and sets the arc, and a release starts Delay, which
 * launches the ball. A timer then has PrepareBall take the next one from the list. Landings come
 * back through TriggerEvent, which counts the balls left and can fail the level. CanAim gates all
 * the pointer input, and needs a ball in the hand.
 */
#include "minigames/arcade/basketball/basket_controller.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/basketball/ball_trigger.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/court/court.h"
#include "minigames/kit/ball_launcher.h"

namespace Hometide::Basketballv2 {

using Arcade::LevelManager;
using Arcade::UIManager;

// Must stay above kUndraggedHeight, 2.4: the first drag then lifts the height off that value, so
// an equal height means that no drag has happened.
constexpr float kLowestArc = 2.5f;
constexpr float kHighestArc = 6;
constexpr float kAimAboveHoop = 0.6f;
constexpr float kLaunchDelay = 0.1f;    // s after the release
// Must be longer than kLaunchDelay: Delay still uses _currentBall after its wait, and PrepareBall
// would replace it.
constexpr float kNextBallDelay = 0.4f;  // likewise
constexpr float kRestingMarkScale = 0.45f;

void BasketController::OnCreate() {
  const Vec3 target = targetPosition->Position();
  father->LookAt(WithY(target, father->Position().y));
  // OnDrag moves the crosshair along the up axis of this rotation, and the arc takes the rotation
  // over.
  crosshair->SetRotation(LookRotation(Normalized(target - ballPosition->Position())));
}

void BasketController::OnEnable() {
  InputManager::Instance->OnPointerDownEvent.Set(this, &BasketController::OnPointDown);
  InputManager::Instance->OnPointerUpEvent.Set(this, &BasketController::OnPointUp);
  InputManager::Instance->OnDragEvent.Set(this, &BasketController::OnDrag);
}

void BasketController::OnDisable() {
  if (InputManager::Instance) InputManager::Instance->ClearPointerSlots();
}

void BasketController::OnFirstFrame() {
  // The net must know every ball, so this loop and the count come before PrepareBall takes one off
  // the list.
  for (const auto& ball : basketballs)
    cloth->sphereColliders.emplace_back(ball->object().Require<SphereCollider>());
  _floorBall = static_cast<int>(basketballs.size());
  const int needed = std::max(UIManager::Instance->BallsCount(), UIManager::Instance->SuccessCount());
  if (_floorBall < needed) LogError("The list of basketballs holds {} of the {} needed.", _floorBall, needed);
  PrepareBall();
}

void BasketController::OnFrame() {
  const bool hide = !_showProjectileArc || _height == kUndraggedHeight || !CanAim();
  projectileArc->Clear(hide);
  if (!hide)
    projectileArc->DrawPath(ballPosition->Position(), crosshair->Position(), _height, Gravity,
                            crosshair->Rotation());
}

void BasketController::PrepareBall() {
  if (!LevelManager::Instance->IsContinue || UIManager::Instance->BallsCount() == 0 || basketballs.empty())
    return;
  _currentBall = basketballs.back();
  basketballs.pop_back();
  _currentBall->object().SetActive(true);
}

bool BasketController::CanAim() const { return HasBallInHand() && LevelManager::Instance->IsContinue; }

void BasketController::OnPointDown(const PointerEvent&) {
  if (!CanAim() || _isPointerDown) return;
  // Shown from the first aim on; it stays where the last throw went while no arc is drawn.
  KillTweens(*crosshair);
  crosshair->SetPosition(ballPosition->Position()).SetLocalScale(1).SetActive(true);
  _isPointerDown = true;
  _height = kUndraggedHeight;
  _showProjectileArc = true;
}

void BasketController::OnDrag(const PointerEvent& event) {
  if (!CanAim() || !_isPointerDown) return;
  const Vec2 step = event.delta * Time::Delta() * crosshairSpeed;
  const Vec3 target = targetPosition->Position();
  const Vec3 moved = crosshair->Position() + crosshair->Up() * (step.x * dir);
  // Both sides are squared: 140 allows about 11.8 units. Beyond that the crosshair stops, while
  // the height still follows the drag.
  const bool inRange = Dot(moved - target, moved - target) <= limitRange;
  crosshair->SetPosition(WithY(inRange ? moved : crosshair->Position(), target.y + kAimAboveHoop));
  _height = Clamp(_height + step.y, kLowestArc, kHighestArc);
}

void BasketController::OnPointUp(const PointerEvent&) {
  // A tap without a drag throws nothing.
  if (!CanAim() || !_isPointerDown || _height == kUndraggedHeight) return;
  _showProjectileArc = false;
  father->Require<Animator>().Play("Shoot");
  StartRoutine(Delay());
  UIManager::Instance->UIIconRemove();
  After(kNextBallDelay, [this] { PrepareBall(); });
}

Routine BasketController::Delay() {
  // Blocks aiming while the ball is still the current one, so crosshair and height cannot be
  // dragged before the launch.
  _isLaunching = true;
  co_await Wait(kLaunchDelay);
  Object& ball = _currentBall->object().SetParent(nullptr);
  MiniGame::BallLauncher::Launch(*_currentBall, crosshair->Position(), _height, Gravity);
  Haptics::Play(Haptic::SoftImpact);
  // Left where the throw went, as a small mark to correct the next aim by, not a target in the air.
  TweenScale(*crosshair, kRestingMarkScale, 0.3f).SetEase(Ease::InOutQuad);

  auto& trigger = ball.Require<BallTrigger>();
  trigger.OnTriggerEnterEvent.Set(this, &BasketController::TriggerEvent);
  trigger.OnThrown();
  _currentBall = nullptr;
  _isPointerDown = false;
  _isLaunching = false;
}

void BasketController::TriggerEvent(std::string_view tag) {
  if (tag != Court::kFloorTag) return;
  --_floorBall;
  // With SuccessCount at 3, a landing that leaves 2 balls fails the level, and one that leaves 3
  // does not.
  if (_floorBall == 0 || _floorBall < UIManager::Instance->SuccessCount())
    LevelManager::Instance->LevelFailed();
}

}  // namespace Hometide::Basketballv2
