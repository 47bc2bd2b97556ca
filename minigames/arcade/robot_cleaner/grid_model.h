#pragma once

#include "engine/canvas/pointer_handler.h"
#include "minigames/arcade/robot_cleaner/grid_state.h"

namespace Hometide::RoboCleaner {

/// A piece of furniture, or the robot. A swipe slides it as far as it can go. Its object stands at the
/// corner of its footprint.
class GridModel : public Component, public PointerHandler {
public:
  static constexpr float kColliderHeight = 2;

  Vec2i Size{1};
  bool isRoboCleaner = false;  ///< The robot goes only forward and back.
  float speedTime = 0.25f;     ///< Seconds for the slide and the first half of the bump.
  float rotateAngle = 10;      ///< Degrees of bump for each cell of its length.
  Handle<Object> model;        ///< What is seen, and bumps.
  Handle<Object> clearParticule;

  Footprint Cells() const;

  void OnDrag(const PointerEvent& event) override;

protected:
  void OnFirstFrame() override;

private:
  void DoMove(Vec2i step);
  void AfterRobotMove();

  bool _isMoving = false;
};

}  // namespace Hometide::RoboCleaner
