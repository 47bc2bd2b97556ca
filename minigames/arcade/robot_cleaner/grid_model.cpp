/*
 * Turns a swipe into a slide along the grid, followed by a short tilt of the model. OnDrag picks
 * one axis, and DoMove gets the free distance from GridManager and runs both tweens. Meanwhile
 * _isMoving shuts out further swipes: furniture clears it after the tilt, the robot in
 * AfterRobotMove at the end of its slide.
 */
#include "minigames/arcade/robot_cleaner/grid_model.h"

#include "engine/input/haptics.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/robot_cleaner/grid_manager.h"

namespace Hometide::RoboCleaner {

constexpr float kBumpSeconds = 0.1f;  // each way
constexpr float kDriveOutSeconds = 1.25f;

Footprint GridModel::Cells() const { return {Vec2i(object().Position().x, object().Position().z), Size}; }

void GridModel::OnFirstFrame() {
  auto& collider = object().Require<BoxCollider>();
  collider.size = {Size.x, kColliderHeight, Size.y};
  collider.centre = collider.size / 2.0f;
}

void GridModel::OnDrag(const PointerEvent& event) {
  if (!Arcade::LevelManager::Instance->IsContinue || _isMoving) return;
  const Vec2 reach = glm::abs(event.delta);
  // An even diagonal, or a sideways swipe on the robot, leaves this zero, and DoMove then runs
  // without travel or tilt.
  Vec2i step{0};
  if (reach.x < reach.y) step.y = static_cast<int>(Sign(event.delta.y));
  if (reach.x > reach.y && !isRoboCleaner) step.x = static_cast<int>(Sign(event.delta.x));
  DoMove(step);
}

void GridModel::DoMove(Vec2i step) {
  _isMoving = true;
  const Vec2i slide = step * GridManager::Instance->GetGridState(*this).FreeDistance(Cells(), step);
  // The tilt grows with the piece's length along the slide: 2 cells wide and sent towards +x, it
  // tilts -20 degrees about z.
  const Vec3 bump = Vec3(step.y * Size.y, 0, -step.x * Size.x) * rotateAngle;
  Haptics::Play(Haptic::MediumImpact);
  if (isRoboCleaner) clearParticule->SetActive(true);

  const Vec3 end = object().Position() + Vec3(slide.x, 0, slide.y);
  // At the default speedTime the slide takes 0.15 seconds, then the tilt 0.1 each way.
  NewSequence(this)
      .Append(TweenMove(object(), end, speedTime - kBumpSeconds).OnComplete([this] {
        if (isRoboCleaner) AfterRobotMove();
      }))
      .Append(TweenRotate(model, bump, kBumpSeconds).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        if (!isRoboCleaner) _isMoving = false;
      }));
}

void GridModel::AfterRobotMove() {
  const GridManager& grid = *GridManager::Instance;
  if (Distance(object().Position(), grid.FinishPosition) < 1e-4f) {
    TweenPath(object(), grid.FinalPath, kDriveOutSeconds).OnComplete([] {
      Arcade::LevelManager::Instance->LevelCompleted();
    });
    // _isMoving stays true here, so no swipe can disturb the drive out.
    return;
  }
  clearParticule->SetActive(false);
  _isMoving = false;
}

}  // namespace Hometide::RoboCleaner
