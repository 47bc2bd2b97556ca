/*
 * Grows a line point by point while a single touch is held over the paper. The line stays the
 * current one until the attempt ends, when it is either given its final material or destroyed.
 * StraightenLastLine works on the current line, so it has to run before SetLastLineColorGreen,
 * which lets go of it.
 */
#include "minigames/household/homework/draw_line_controller.h"

#include "minigames/kit/pointer_ray.h"

namespace Hometide::Homework {

void DrawLineController::OnFrame() {
  if (Input::Touches().size() > 1 || !Input::Held()) return;
  if (Input::Pressed() && !_currentLine)
    _currentLine = Instantiate(drawLineTemplate, &*paperObject).Require<LineRenderer>();
  if (!_currentLine) return;

  const auto hit = MiniGame::PointerHit(100, layerMask);
  if (!hit) return;
  // In the paper's space, which may still be sliding onto the desk.
  const Vec3 point = _currentLine->object().InverseTransformPoint(hit->point);
  std::vector<Vec3>& points = _currentLine->points;
  // A resting finger adds nothing, as a point must lie more than kPointSpacing from the last one.
  if (points.empty() || Distance(points.back(), point) > kPointSpacing) points.push_back(point);
}

void DrawLineController::StraightenLastLine(Vec3 from, Vec3 to) {
  if (!_currentLine || _currentLine->points.empty()) return;
  Object& line = _currentLine->object();
  // The pegs stand on the cards; the line keeps to the paper's face, at the depth of its first point.
  const float face = paperObject->InverseTransformPoint(line.TransformPoint(_currentLine->points.front())).z;
  // Swaps the depth in the paper's space, then converts to the line's own space, in which its
  // points are stored.
  const auto onPaper = [&](Vec3 world) {
    return line.InverseTransformPoint(
        paperObject->TransformPoint(WithZ(paperObject->InverseTransformPoint(world), face)));
  };
  const Vec3 start = onPaper(from), end = onPaper(to);
  // One step for each 0.04 of length, but at least two: a length of 0.5 gives 12 steps and so 13
  // points.
  const int steps = std::max(2, static_cast<int>(Distance(start, end) / (4 * kPointSpacing)));
  _currentLine->points.clear();
  for (int i = 0; i <= steps; ++i)
    _currentLine->points.push_back(glm::mix(start, end, static_cast<float>(i) / steps));
}

void DrawLineController::SetLastLineColorGreen() {
  if (const auto line = std::exchange(_currentLine, nullptr)) line->SetMaterial(trueLineMaterial);
}

void DrawLineController::DestroyLastLine() {
  if (const auto line = std::exchange(_currentLine, nullptr)) line->object().Destroy();
}

}  // namespace Hometide::Homework
