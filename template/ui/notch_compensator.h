#pragma once

#include "engine/canvas/rect_transform.h"

namespace Hometide {

/// Moves panels inwards, and never back, to keep them clear of a notch and of a banner advertisement.
class NotchCompensator : public Component {
public:
  float referenceResolution = 1080;  ///< The canvas's height.
  std::vector<Handle<RectTransform>> topPanels;
  std::vector<Handle<RectTransform>> bottomPanels;

  void Refresh();
  /// The argument is what else covers that edge of the screen, in pixels.
  void RefreshTop(float additionalObscuredHeight);
  void RefreshBottom(float additionalObscuredHeight);

protected:
  void OnCreate() override;

  void OnFirstFrame() override;
  /// Stops following the banner, for good: only the first frame subscribes.
  void OnDisable() override;
};

}  // namespace Hometide
