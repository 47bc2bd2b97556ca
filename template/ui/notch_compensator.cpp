/*
 * Pushes the listed panels inwards by the height that the screen's unsafe edge and a visible
 * banner cover. The first frame subscribes to the banner and refreshes once; each change of the
 * banner refreshes again.
 */
#include "template/ui/notch_compensator.h"

#include "engine/core/screen.h"
#include "template/services/ads_module.h"
#include "template/tessary.h"

namespace Hometide {

void NotchCompensator::OnCreate() {
  // Empty slots go first, because the refresh loops follow each handle unchecked.
  std::erase(topPanels, Handle<RectTransform>());
  std::erase(bottomPanels, Handle<RectTransform>());
}

void NotchCompensator::OnFirstFrame() {
  if (const auto& ads = Tessary::Instance->adsModule)
    ads->OnBannerAdVisibilityChanged.Add(this, [this](bool) { Refresh(); });
  Refresh();
}

void NotchCompensator::OnDisable() {
  // The hub may be destroyed before this component.
  if (!Tessary::Instance) return;
  if (const auto& ads = Tessary::Instance->adsModule) ads->OnBannerAdVisibilityChanged.Remove(this);
}

void NotchCompensator::Refresh() {
  const auto& ads = Tessary::Instance->adsModule;
  const float banner = ads && ads->BannerAdVisible ? ads->BannerAdHeightInPixels : 0;
  const bool atBottom = ads && ads->BannerAdAtBottom;
  RefreshTop(atBottom ? 0 : banner);
  RefreshBottom(atBottom ? banner : 0);
}

void NotchCompensator::RefreshTop(float additionalObscuredHeight) {
  const auto height = static_cast<float>(Screen::Height());
  // Pixels become canvas units: with a height of 2400, a safe top of 2300 and a banner of 140, y
  // is -1080 * 240 / 2400 = -108.
  const float y =
      -referenceResolution * (height - Screen::SafeArea().max.y + additionalObscuredHeight) / height;
  // Infinity leaves x as it is.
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
