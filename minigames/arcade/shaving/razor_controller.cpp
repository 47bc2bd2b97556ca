/*
 * Moves the crosshair with the player's drag and makes the tool follow it, either hovering in a
 * plane before the face or lying on the skin. Pointer events change the crosshair and the on-face
 * state; OnFrame then casts a ray through the crosshair to pose the rig, and OnLateFrame turns the
 * father's gaze to suit. Once the level is over, drags are ignored and the tool is put away.
 */
#include "minigames/arcade/shaving/razor_controller.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/arcade/shaving/level_manager.h"

namespace Hometide::ShavingGame {
namespace {

constexpr float kEyeProtectedShare = 0.6f;  // of the screen's height
constexpr float kTouchDownDelay = 0.25f;    // s
constexpr float kReach = 10;                // units
constexpr float kLookMargin = 20;           // pixels
constexpr float kLookAtLeftEdge = 6.5f;     // the look target's x
constexpr float kLookAtRightEdge = -6;

bool IsPlaying() { return LevelManager::Instance->IsContinue; }

/// Swings about the origin, turning the direction and blending the length. In the world the origin is the
/// middle of the head, so that the tool goes round the jaw and not through it.
Vec3 SlerpPoint(Vec3 from, Vec3 to, float t) {
  // The swing carries the direction and the Lerp carries the distance. OnDrag passes pixels
  // instead of world points, so there the pivot is pixel (0, 0).
  const Quat swing = Slerp(kNoRotation, FromToRotation(from, to), t);
  return swing * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

Rect RazorController::AllowedArea() const {
  const Handle<Camera> camera = Camera::Main();
  Rect area{camera->WorldToScreenPoint(leftOffset), camera->WorldToScreenPoint(rightOffset)};
  // The world corners set the area, but its top is cut at 60% of the screen's height, whatever the
  // camera shows.
  area.max.y = std::min(area.max.y, kEyeProtectedShare * static_cast<float>(Screen::Height()));
  return area;
}

void RazorController::OnCreate() {
  InputManager& input = *InputManager::Instance;
  input.OnPointerDownEvent.Add(this, [this](const PointerEvent&) { PointerDown(); });
  input.OnPointerUpEvent.Add(this, [this](const PointerEvent&) { SetOnFace(false); });
  input.OnDragEvent.Add(this, [this](const PointerEvent& event) { OnDrag(event.delta); });
  // Gives FollowFace a target even if no ray has hit the face yet.
  _hitPoint = defaultPosition;
}

void RazorController::OnFirstFrame() {
  LevelManager::Instance->CurrentRazor->SetActive(true);
  crosshair->SetScreenPosition(Camera::Main()->WorldToScreenPoint(defaultPosition));
}

void RazorController::PointerDown() {
  // A press merely records when and where it began; the tool comes down in OnDrag, so a tap
  // without a drag doesn't cut.
  _pointerDownTimestamp = Time::Now();
  _pointerDownPosition = crosshair->ScreenCenter();
}

void RazorController::OnDrag(Vec2 delta) {
  if (!IsPlaying()) return;
  const Vec2 position = crosshair->ScreenCenter();
  // The distance is that of the crosshair, not of the finger, and is taken before this event moves
  // it, so an earlier drag must already have shifted it by more than a pixel.
  if (Time::Now() - _pointerDownTimestamp > kTouchDownDelay && Distance(position, _pointerDownPosition) > 1)
    SetOnFace(true);
  // The share of the drag that is followed depends on the frame: at speed 120, a frame of 1/120 s
  // gives 1, the whole delta.
  const Vec2 candidate(
      SlerpPoint(Vec3(position, 0), Vec3(position + delta, 0), Time::Delta() * crosshairSpeed));
  // A step that would leave the area is dropped whole, not clamped to the edge.
  if (AllowedArea().Contains(candidate)) crosshair->SetScreenPosition(candidate);
}

void RazorController::SetOnFace(bool onFace) {
  // Repeated calls with the same state stop here, so OnFrame can lower the tool in each frame
  // after the end and listeners hear of it once.
  if (std::exchange(_pointDown, onFace) == onFace) return;
  blade->SetActive(onFace);
  onFaceChanged(onFace);
}

void RazorController::OnFrame() {
  if (!IsPlaying()) {
    LevelManager::Instance->CurrentRazor->SetActive(false);
    return SetOnFace(false);
  }
  const Ray ray = Camera::Main()->ScreenPointToRay(crosshair->ScreenCenter());
  if (_pointDown) return FollowFace(ray);
  if (const auto point = Plane{kBack, defaultPosition}.Intersect(ray))
    object().SetPosition(*point - defaultRazorDistance);
}

void RazorController::FollowFace(const Ray& ray) {
  Object& rig = object();
  auto hit = Physics::Raycast(ray, kReach, layerMask);
  // When the crosshair's ray misses the face, the tool feels ahead from where it is. If that
  // misses as well, the last point and normal stay in force.
  if (!hit) hit = Physics::Raycast({rig.Position(), rig.Forward()}, kReach, layerMask);
  if (hit) {
    _hitPoint = hit->point;
    _hitNormal = hit->normal;
  }
  // Covers a share of the remaining way: at rate 15, a frame of 1/60 s takes a quarter of it. The
  // tool's forward axis turns against the normal, into the skin.
  rig.SetPose(
      SlerpPoint(rig.Position(), _hitPoint, Time::Delta() * razorPositionSpeed),
      Slerp(rig.Rotation(), FromToRotation(kForward, -_hitNormal), Time::Delta() * razorRotationSpeed));
}

void RazorController::OnLateFrame() {
  Vec3 target = defaultLookAtPosition;
  if (_pointDown) {
    const Rect area = AllowedArea();
    // Runs from 0 to 1 between the margins. With an area from 100 to 700 pixels, x 120 gives 0, x
    // 400 gives 0.5 and a target x of 0.25; inside the margins the value overshoots, which the
    // unclamped Lerp allows.
    const float across =
        (crosshair->ScreenCenter().x - area.min.x - kLookMargin) / (area.Width() - 2 * kLookMargin);
    target.x = LerpUnclamped(kLookAtLeftEdge, kLookAtRightEdge, across);
  }
  lookAtTarget->SetPosition(SlerpPoint(lookAtTarget->Position(), target, Time::Delta() * headRotationSpeed));
}

}  // namespace Hometide::ShavingGame
