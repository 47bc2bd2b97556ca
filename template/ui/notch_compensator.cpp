#include "template/ui/notch_compensator.h"

#include "engine/core/screen.h"

namespace Hometide {

void NotchCompensator::OnCreate() {
  std::erase(topPanels, Handle<RectTransform>());
  std::erase(bottomPanels, Handle<RectTransform>());
}

void NotchCompensator::Refresh() {
  RefreshTop(0);
  RefreshBottom(0);
}

void NotchCompensator::RefreshTop(float additionalObscuredHeight) {
  const auto height = static_cast<float>(Screen::Height());
  const float y =
      -referenceResolution * (height - Screen::SafeArea().max.y + additionalObscuredHeight) / height;
  for (const auto& panel : topPanels)
    panel->SetAnchoredPosition(glm::min(panel->AnchoredPosition(), {kInfinity, y}));
}

void NotchCompensator::RefreshBottom(float additionalObscuredHeight) {
  const float y = referenceResolution * (Screen::SafeArea().min.y + additionalObscuredHeight) /
                  static_cast<float>(Screen::Height());
  for (const auto& panel : bottomPanels)
    panel->SetAnchoredPosition(glm::max(panel->AnchoredPosition(), {-kInfinity, y}));
}

}  // namespace Hometide
