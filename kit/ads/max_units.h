/*
 * Declares the banner, interstitial, rewarded and app-open units as final classes over the base
 * units. Request and OnAdFailedCallback are private overrides, reached through the base classes or
 * from the unit itself. The two video units each keep one VideoShow, which serves one show after
 * another.
 */
#pragma once

#include "kit/ads/ad_units.h"
#include "kit/ads/video_show.h"

// The units, bound to the mediation. Creating one starts its first load, after a header bid if those are on.
namespace Hometide::Wexa {

class MaxBanner final : public BannerAd {
public:
  explicit MaxBanner(const std::string& adUnit);

  void Show() override;
  void Hide() override;
  void Destroy() override;

private:
  void CreateBanner() const;

  // When the current banner load began; a finished load and a Show both restart it.
  float _requestTime;
};

class MaxInterstitial final : public InterstitialAd {
public:
  explicit MaxInterstitial(const std::string& adUnit, bool autoFetch = true);

  bool IsLoaded() const override;
  void Show(const std::string& placement) override;

private:
  void Request() override;
  void OnAdFailedCallback() override;

  VideoShow _show{AdUnitType::Interstitial};
  float _requestTime = 0;
};

class MaxRewarded final : public RewardedAd {
public:
  explicit MaxRewarded(const std::string& adUnit, bool autoFetch = true);

  bool IsLoaded() const override;
  void Show(const std::string& placement) override;

private:
  void Request() override;
  void OnHidden(const AdInfo& ad);

  VideoShow _show{AdUnitType::Rewarded};
  // Left alone by a Request that returns early.
  float _requestTime = 0;
};

class MaxAOAd final : public AOAd {
public:
  explicit MaxAOAd(const std::string& adUnit, bool autoFetch = true);

  bool IsLoaded() const override;
  void Show(const std::string& placement) override;

private:
  void Request() override;
};

}  // namespace Hometide::Wexa
