#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "kit/review/rate_us_panel.h"

namespace Hometide {

/// The kit's own question before the store's review: "Like the game?". It shows while its object is active.
class RateUsPanelMiddle : public Component, public Wexa::IRateUsPanel {
public:
  static constexpr float kShrinkSeconds = 0.15f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kSlideDistance = 100;     ///< Canvas units.
  static constexpr float kLingerSeconds = 0.625f;  ///< Real time.

  RateUsPanelMiddle(Label& reviewText, Button& yesButton, Button& noButton);

  void Open() override;
  void OnYes(std::function<void()> onComplete) override;
  void Close(std::function<void()> onComplete = {}) override;

protected:
  void OnFrame() override;

private:
  Routine ThankAndClose(std::function<void()> onComplete);

  Handle<Label> _reviewText;
  std::array<Handle<Button>, 2> _buttons;
  Vec3 _textPosition;
};

/// The "RateUS" template: builds the panel, hidden, and hands it to the review prompt.
void BuildRateUsPanel(Object& object);

}  // namespace Hometide
