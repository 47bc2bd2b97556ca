/*
 * Draws a strip across the bottom of the screen behind the banner, black until SetColor changes
 * it, and shows or hides it with the banner. OnCreate builds the canvas and subscribes to the
 * banner's events, and the strip is measured again whenever a banner loads. Heights are worked out
 * in pixels and become canvas units only in Resize.
 */
#include "kit/ads/banner_background.h"

#include "art/ui/ui.h"
#include "engine/core/screen.h"
#include "kit/ads/ad_units.h"
#include "kit/device/device_utils.h"
#include "platform/device.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {
namespace {

constexpr int kSortOrder = 800;

// Density-independent pixels, of which an inch has 160.
constexpr float kDotsPerInch = 160;
constexpr float kTabletBanner = 60;
constexpr float kSmallPhoneBanner = 32;
constexpr float kSmallPhoneHeight = 400;

}  // namespace

void BannerBackground::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
  Object& canvas = Art::Ui::AddCanvas("BannerBackground", kSortOrder, &object());
  _image = Art::Ui::AddPicture(canvas, "Backdrop", {}, {}, Hex(0x000000));
  // Both calls go through _image, so the picture must exist by now.
  Resize();
  Hide();

  BannerAd::OnBannerShowing().Add(this, &BannerBackground::Show);
  BannerAd::OnBannerHiding().Add(this, &BannerBackground::Hide);
  Mediation::Instance()
      .Events(AdUnitType::Banner)
      .loaded.Add(this, [this](const std::string&, const AdInfo&) { Resize(); });
}

void BannerBackground::Show() { _image->object().Parent()->SetActive(true); }

void BannerBackground::Hide() { _image->object().Parent()->SetActive(false); }

void BannerBackground::SetColor(Color color) { _image->color = color; }

float BannerBackground::GetBannerHeight() {
  // At 320 dots per inch the scale is 2: a tablet adds 120 pixels to the inset, a phone up to 800
  // pixels high adds 64, and a taller one adds nothing.
  const float scale = Device::Instance().Facts().dotsPerInch / kDotsPerInch;
  const float inset = Screen::SafeArea().min.y;
  if (DeviceUtils::IsTablet()) return inset + kTabletBanner * scale;
  const bool isSmall = static_cast<float>(Screen::Height()) <= kSmallPhoneHeight * scale;
  return isSmall ? inset + kSmallPhoneBanner * scale : inset;
}

void BannerBackground::Resize() {
  const float height = GetBannerHeight() / Canvas::PixelsPerUnit();
  RectTransform& rect = _image->Rectangle();
  rect.anchorMin = Anchor::kBottomLeft;
  rect.anchorMax = Anchor::kBottomRight;
  // With the anchors in both bottom corners, a width delta of 0 spans the full width.
  rect.sizeDelta = {0, height};
  rect.SetAnchoredPosition({0, height / 2});
}

}  // namespace Hometide::Wexa
