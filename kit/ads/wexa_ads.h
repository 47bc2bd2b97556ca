#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/ad_conditions.h"
#include "kit/ads/ad_units.h"
#include "kit/foundation/auto_singleton.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {

/// The advertising facade. A show request returns at once and runs its callback exactly once, whatever
/// happens: the game goes on only from there. A callback may be empty.
class WexaAds : public AutoSingleton<WexaAds> {
public:
  /// Only `MoPub` creates units.
  enum class MediationMode { MoPub, Admob };

  static constexpr int64_t kRewardedCooldownMs = 5000;

  /// Starts header bidding and the mediation, once. The units are made when the mediation is ready.
  void Init(MediationMode mode = MediationMode::MoPub);

  void ShowInterstitial(std::function<void()> onComplete, std::string placement,
                        bool ignoreConditions = false, bool isAppOpen = false);
  /// `onComplete` is told whether the reward was earned.
  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace);
  void ShowAO(std::function<void()> onComplete);

  /// `onBannerDisplayed` is given the height at the next load. A request before the mediation is ready is
  /// kept.
  void ShowBanner(std::function<void(float)> onBannerDisplayed = {});
  void HideBanner();

  bool IsRewardedLoaded(bool logMissedOpportunity) const;

  bool IsRewardedShowing() const { return _rewardedAd && _rewardedAd->IsShowing(); }

  bool IsInterstitialAvailable() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

  bool IsBannerShowing() const { return _bannerShown; }

  static bool IsAmazonEnabled();

  AdConditions& GetAdConditions() { return _adConditions; }

  // Each destroys the unit that it replaces. An empty id leaves the format without one.
  void UpdateBannerAdUnit(const std::string& adUnit);
  void UpdateInterstitialUnit(const std::string& adUnit);
  void UpdateRewardedAdUnit(const std::string& adUnit);
  void UpdateAOAdUnit(const std::string& adUnit);
  void SetAdUnit(AdUnitType type, const std::string& adUnit);

  void DestroyBanner() { Retire(std::move(_bannerAd)); }

  void DestroyIntersitital() { Retire(std::move(_interstitialAd)); }

  void DestroyRewarded() { Retire(std::move(_rewardedAd)); }

  void DestroyAppOpen() { Retire(std::move(_appOpenAd)); }

  /// Raised once the units have been created.
  Slot<> AdsRequested;
  Slot<> OnBeforeInterstitialShown;
  Slot<> OnBeforeRewardedShown;

private:
  class ShowRequest;
  using Request = std::shared_ptr<ShowRequest>;

  void OnMediationInitialized();
  void RequestAds();
  bool MayCreate(const std::string& adUnit, std::string_view tag, std::string_view format) const;
  static void Retire(std::unique_ptr<AdBase> unit);

  Routine AfterProbe(Request request, std::function<void()> decide);
  void TryInterstitial(const Request& request, bool ignoreConditions, bool isAppOpen);
  void TryRewarded(const Request& request);
  void CompleteWith(InterstitialAd& unit, const Request& request);
  static Routine AfterSplashDelay(std::function<void()> show);

  std::unique_ptr<BannerAd> _bannerAd;
  std::unique_ptr<InterstitialAd> _interstitialAd;
  std::unique_ptr<RewardedAd> _rewardedAd;
  std::unique_ptr<AOAd> _appOpenAd;
  AdConditions _adConditions;
  /// Set by `Init`.
  std::optional<MediationMode> _mediationMode;
  bool _initComplete = false;
  bool _bannerShown = false;
  std::optional<std::function<void(float)>> _earlyBannerRequest;
  int64_t _lastRewardedCalledFromClient = 0;
};

}  // namespace Hometide::Wexa

namespace Hometide {
using Wexa::WexaAds;
}
