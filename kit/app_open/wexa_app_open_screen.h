#pragma once

#include "kit/foundation/auto_singleton.h"

namespace Hometide {
class Label;
}

namespace Hometide::Wexa {

/// The loading screen behind an app-open ad. It builds its canvas when it is first shown.
class WexaAppOpenScreen : public AutoSingletonComponent<WexaAppOpenScreen> {
public:
  static constexpr float kDotSeconds = 0.3f;
  static constexpr int kMostDots = 4;

  void Show();
  void Hide();

  bool IsShowing() const { return _canvas && _canvas->IsActive(); }

protected:
  void OnCreate() override;

private:
  void BuildCanvas();
  Routine AnimateLoadingText();

  Handle<Object> _canvas;
  Handle<Label> _loadingText;
};

}  // namespace Hometide::Wexa
