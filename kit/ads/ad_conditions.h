#pragma once

#include "kit/analytics/parameters.h"

namespace Hometide::Wexa {

/// Paces the interstitials. Its limits are remote settings, read anew at every decision.
class AdConditions {
public:
  /// What the interval between interstitials goes by.
  enum class AdIntervalConfig { Default, TimeBased, SessionBased, AdsBased, SessionAdBased };

  /// Whether an interstitial may show now. It may start a rewarded ad in its place, and then says no.
  bool AreConditionsMet();
  /// Seconds.
  static int GetCurrentAdInterval();

  void OnLevelSuccess();

  void OnLevelFailed() { _lastLevelStatus = LevelStatus::Fail; }

  void InterstitialDisplayed();
  void RewardedVideoDisplayed(bool completed);

private:
  bool IsTooSoon() const;
  /// Moves along the pattern of shows and skips after lost levels.
  bool LoseListSkips();
  bool ShowsRewardedInstead(bool loseListSkips);

  // Real time since the start, so the first interstitial waits for both too.
  float _lastInterstitialShownTime = 0;
  float _lastRewardedShownTime = 0;
  size_t _currentInterRewardedIndex = 0;
  int _interImpressionsInRewardedInterval = 0;
  LevelStatus _lastLevelStatus = LevelStatus::Start;
  size_t _lastLoseLevelIndex = 0;
};

}  // namespace Hometide::Wexa
