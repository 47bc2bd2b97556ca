#pragma once

#include <functional>

namespace Hometide::Wexa {

/// What the review prompt needs of the rate-us screen. Its buttons call `WexaReview`.
class IRateUsPanel {
public:
  virtual ~IRateUsPanel() = default;

  virtual void Open() = 0;
  /// Thanks the player, closes, and then calls `onComplete`.
  virtual void OnYes(std::function<void()> onComplete) = 0;
  virtual void Close(std::function<void()> onComplete = {}) = 0;
};

}  // namespace Hometide::Wexa
