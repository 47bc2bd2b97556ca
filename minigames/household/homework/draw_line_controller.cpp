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
  if (points.empty() || Distance(points.back(), point) > kPointSpacing) points.push_back(point);
}

void DrawLineController::SetLastLineColorGreen() {
  if (const auto line = std::exchange(_currentLine, nullptr)) line->SetMaterial(trueLineMaterial);
}

void DrawLineController::DestroyLastLine() {
  if (const auto line = std::exchange(_currentLine, nullptr)) line->object().Destroy();
}

}  // namespace Hometide::Homework
