/*
 * Checks points against a mask and the running masks around it, and finds the way from the canvas
 * plane into a mask's rectangle.
 */
#include "engine/canvas/mask.h"

namespace Hometide {

const Mask* Mask::Outer() const {
  for (const Object* above = object().Parent(); above; above = above->Parent()) {
    if (const auto* mask = above->Get<Mask>(); mask && mask->IsRunning()) return mask;
  }
  return nullptr;
}

bool Mask::Shows(Vec2 screenPoint) const {
  const Mask* outer = Outer();
  return Rectangle().ContainsScreenPoint(screenPoint) && (!outer || outer->Shows(screenPoint));
}

std::optional<Mat4> Mask::CanvasToLocal() const {
  const Mat4 pose = Rectangle().DrawnLocalToCanvas();
  // Drops the depth of the pose, so that a tilted mask cuts as it appears from the front. Turned
  // edge-on it has no area left, and the determinant is 0 as well.
  const Mat4 flat(Vec4(Vec2(pose[0]), 0, 0), Vec4(Vec2(pose[1]), 0, 0), Vec4(kForward, 0),
                  Vec4(Vec2(pose[3]), 0, 1));
  if (glm::determinant(flat) == 0) return std::nullopt;
  return glm::inverse(flat);
}

}  // namespace Hometide
