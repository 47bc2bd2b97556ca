#pragma once

#include <functional>

#include "engine/core/slot.h"
#include "engine/scene/component.h"

namespace Hometide {

/// Only its presence matters.
struct AdsConfiguration {};

/// The template's own front end for advertising. It is switched off: nothing is ever available or shown. The
/// game's advertisements go through `WexaAds`.
class AdsModule : public Component {
public:
  struct RewardedAdReward {
    std::string currency;
    int amount = 0;
  };

  static constexpr bool AdsEnabled = false;

  bool BannerAdVisible = false;
  bool BannerAdAtBottom = false;
  float BannerAdHeightInPixels = 0;
  Slot<bool> OnBannerAdVisibilityChanged;

  void SetConfiguration(const AdsConfiguration* configuration) { _configured |= configuration != nullptr; }

  bool IsInterstitialAdAvailable() const { return CheckAvailable(); }

  bool IsRewardedAdAvailable() const { return CheckAvailable(); }

  void ShowBannerAd(bool bottomBanner) const { CheckAvailable(); }

  void HideBannerAd() const { CheckAvailable(); }

  void ShowInterstitialAd() const { CheckAvailable(); }

  void ShowRewardedAd(const std::function<void(RewardedAdReward)>& onReward) const { CheckAvailable(); }

private:
  bool CheckAvailable() const {
    if (!_configured) LogWarning("Call SetConfiguration before showing ads!");
    return AdsEnabled;
  }

  bool _configured = false;
};

}  // namespace Hometide
