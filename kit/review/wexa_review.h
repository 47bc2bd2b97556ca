#pragma once

#include <optional>
#include <string>

#include "kit/foundation/auto_singleton.h"
#include "kit/review/rate_us_panel.h"

namespace Hometide::Wexa {

/// Decides when the player is asked to rate the game, and asks: through the store's in-app review, or through
/// the kit's own panel first.
class WexaReview : public AutoSingletonComponent<WexaReview> {
public:
  /// Whether the request should take the place of the next interstitial.
  bool ShouldShowThisLevel() const;
  void Show();

  void OnYesButtonClicked();
  void OnNoButtonClicked();

  /// The object that carries the `IRateUsPanel`. Without one the store is asked directly.
  Handle<Object> RateUsPanel;

protected:
  void OnCreate() override;

private:
  Routine GetReviewInfo();
  Routine StartReview();
  void ReviewShown();
  void ReportChoice(bool yes) const;

  std::optional<std::string> _reviewInfo;
  int _lastShowedLevel = 0;
};

}  // namespace Hometide::Wexa
