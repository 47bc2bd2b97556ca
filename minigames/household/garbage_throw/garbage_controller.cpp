/*
 * Runs the throwing game's loop: it shows a piece, reads a swipe from press to release, launches
 * the piece where the swipe points, and shows the next after a delay. The loop ends when the level
 * is decided, or fails the level once no pieces are left.
 */
#include "minigames/household/garbage_throw/garbage_controller.h"

#include "engine/core/random.h"
#include "engine/input/haptics.h"
#include "minigames/household/garbage_throw/managers.h"
#include "minigames/kit/ball_launcher.h"

namespace Hometide::GarbageSeparatev2 {
namespace {

/// A random point up to `reach` to one side of `centre`, and between two depths from it.
Vec3 Scatter(Vec3 centre, bool left, float reach, float nearest, float farthest) {
  const float dx = left ? Random::Range(-reach, 0.0f) : Random::Range(0.0f, reach);
  return centre + Vec3(dx, 0, Random::Range(nearest, farthest));
}

}  // namespace

void GarbageController::OnEnable() {
  InputManager::Instance->OnPointerDownEvent.Set(this, &GarbageController::PointerDown);
  InputManager::Instance->OnPointerUpEvent.Set(this, &GarbageController::PointerUp);
}

void GarbageController::OnDisable() {
  if (InputManager::Instance) InputManager::Instance->ClearPointerSlots();
}

void GarbageController::PrepareGarbage() {
  if (!LevelManager::Instance->IsContinue) return;
  // This comes a full delay after the last throw, which gives that piece time to land and win the
  // level.
  if (launchedGarbages.empty()) return LevelManager::Instance->LevelFailed();
  _launchedGarbage = launchedGarbages.back();
  launchedGarbages.pop_back();
  onGarbageShown(_launchedGarbage->object().SetActive(true));
}

void GarbageController::PointerDown(const PointerEvent& event) {
  if (_launchedGarbage) _prevPoint = event.position;
}

void GarbageController::PointerUp(const PointerEvent& event) {
  // Taken even if the swipe is then refused, so that every throw needs a press of its own.
  const std::optional<Vec2> prevPoint = std::exchange(_prevPoint, std::nullopt);
  if (!_launchedGarbage || !prevPoint) return;
  const Vec2 swipe = event.position - *prevPoint;
  // Besides ignoring taps, this keeps a swipe of no length from being normalized below.
  if (Length(swipe) < kShortestSwipe) return;

  MiniGame::BallLauncher::Launch(*_launchedGarbage, LandingPoint(Normalized(swipe), *prevPoint), Height,
                                 Gravity);
  // The swipe's length affects only the spin: 100 pixels to the right give an impulse of 1500
  // about x.
  _launchedGarbage->AddTorque(Vec3(swipe.x, 0, swipe.y) * kSpinPerPixel, ForceMode::Impulse);
  _launchedGarbage = nullptr;
  UIManager::Instance->UIIconRemove();
  Haptics::Play(Haptic::SoftImpact);
  After(kNextPieceDelay, [this] { PrepareGarbage(); });
}

// The first box within its tolerance wins, even if a later one is closer to the swipe. If none is,
// the piece lands near the box with the smallest angle, up to 2 units to the side on which the
// swipe passed it.
Vec3 GarbageController::LandingPoint(Vec2 swipeDir, Vec2 prevPoint) const {
  RecycleBox::Aim nearest;
  Vec3 nearestPosition = kZero;
  for (const auto& box : RecycleBoxs) {
    const RecycleBox::Aim aim = box->Inside(swipeDir, prevPoint);
    const float spread = box->TargetRadius;
    if (aim.inside) return Scatter(box->TargetPoint->Position(), aim.negative, spread, -spread, spread);
    if (aim.angle < nearest.angle) {
      nearest = aim;
      nearestPosition = box->object().Position();
    }
  }
  return Scatter(nearestPosition, nearest.negative, 2, -3, 1);
}

}  // namespace Hometide::GarbageSeparatev2
