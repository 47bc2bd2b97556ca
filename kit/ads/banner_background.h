#pragma once

#include "engine/core/color.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide {
class Picture;
}

namespace Hometide::Wexa {

/// The backdrop along the bottom of the screen while a banner shows.
class BannerBackground : public AutoSingletonComponent<BannerBackground> {
public:
  void Show();
  void Hide();
  void SetColor(Color color);

  /// Pixels: the safe area's bottom inset, and more on a tablet or a very small phone.
  static float GetBannerHeight();

protected:
  void OnCreate() override;

private:
  void Resize();

  Handle<Picture> _image;
};

}  // namespace Hometide::Wexa
