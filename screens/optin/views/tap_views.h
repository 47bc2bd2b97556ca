#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// A view whose one button is tapped several times, which fills a bar, before it counts as a yes.
class TapView : public OptinView {
public:
  static constexpr float kDecreasePerSecond = 0.11f;  ///< Of the whole bar, with "kill_progress".
  static constexpr float kBarSeconds = 0.1f;
  static constexpr float kBarTravel = 775;  ///< Canvas units.

protected:
  explicit TapView(bool isDelayedClose) : _isDelayedClose(isDelayedClose) {}

  void OnFrame() override;
  void OnOptionYes() override;

  /// The bar and the button, at the foot of the card.
  void AddBarAndButton(Color color);
  virtual void Redraw();

  Handle<Picture> _bar;
  float _currentProgress = 0;  ///< From 0 to 1.

private:
  const bool _isDelayedClose;
  int64_t _clickCount = 0;
};

/// With a marker that rides on the bar and tells the percentage.
class IDFAOptinPopupType11 : public TapView {
public:
  IDFAOptinPopupType11() : TapView(/*isDelayedClose=*/true) {}

protected:
  void Build() override;
  void Redraw() override;

private:
  Handle<Object> _stick;
  Handle<Label> _progressBarText;
};

class IDFAOptinPopupType12 : public TapView {
public:
  IDFAOptinPopupType12() : TapView(/*isDelayedClose=*/false) {}

protected:
  void Build() override;
};

}  // namespace Hometide
