#pragma once

#include <functional>
#include <string>

#include "engine/core/per_run.h"
#include "engine/core/slot.h"

namespace Hometide {

/// The advertising facade. Each show request runs its callback exactly once; a callback may be empty.
class WexaAds {
public:
  static WexaAds& Instance() { return PerRun<WexaAds>(); }

  void ShowInterstitial(std::function<void()> onComplete, std::string placement,
                        bool ignoreConditions = false, bool isAppOpen = false) {
    if (onComplete) onComplete();
  }

  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) {
    if (onComplete) onComplete(false);
  }

  void ShowBanner(std::function<void(float)> onBannerDisplayed = {}) {}

  bool IsRewardedLoaded(bool logMissedOpportunity) { return false; }

  Slot<> AdsRequested;
};

}  // namespace Hometide
