/*
 * Starts the mediation, owns the current unit of each format and runs the banner. Control goes
 * from Init to OnMediationInitialized, which the mediation calls back, and from there to
 * RequestAds, which creates units. Until then _initComplete is false and a banner request is only
 * remembered. Replacing a unit retires the old one first, and MayCreate decides whether a new one
 * takes its place.
 */
#include "kit/ads/wexa_ads.h"

#include "kit/ads/ad_revenue.h"
#include "kit/ads/max_units.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/consent/gdpr.h"
#include "kit/foundation/settings_storage.h"
#include "kit/main_object.h"
#include "kit/settings.h"
#include "platform/header_bidding.h"

namespace Hometide::Wexa {
namespace {

/// The attribution id that was last given to the mediation as its user id.
constexpr const char* kAdIdKey = "adjust_ad_id";

// A fresh id wins and is stored; without one, the id stored earlier is used. If neither exists,
// the mediation keeps the user id that Init gave it.
void PassAttributionIdToMediation() {
  std::string id = GetAppsFlyerID();
  LogInfo("Adjust AdId is {}", id);
  if (id.empty()) {
    id = SettingsStorage::GetString(kAdIdKey);
    if (id.empty()) return;
    LogInfo("Found Adjust AdId from environment: {}", id);
  }
  Mediation::Instance().SetUserId(id);
  SettingsStorage::SetString(kAdIdKey, id);
  LogInfo("Setting Adjust AdId to {}", id);
}

}  // namespace

bool WexaAds::IsAmazonEnabled() { return !Settings::Instance().AmazonAndroidAppId.empty(); }

void WexaAds::Init(MediationMode mode) {
  // The optional tests as set even when it holds MoPub, the enum's zero value, so only the first
  // call gets past this line.
  if (std::exchange(_mediationMode, mode)) return;
  const Settings& settings = Settings::Instance();
  if (IsAmazonEnabled()) {
    HeaderBidding::Instance().Initialize(
        {.appId = settings.AmazonAndroidAppId, .adNetwork = "MAX", .geolocation = true});
  }

  const std::vector<std::string> units = {GetAdUnitId(AdUnitType::Banner),
                                          GetAdUnitId(AdUnitType::Interstitial),
                                          GetAdUnitId(AdUnitType::Rewarded)};
  Log::Info("Init", "Initializing Max... BannerUnit: {} InterstitialUnit: {} RewardedUnit: {}", units[0],
            units[1], units[2]);
  Mediation& mediation = Mediation::Instance();
  // Subscribed before Initialize, so that the callback cannot be missed.
  mediation.onInitialized.Add(this, &WexaAds::OnMediationInitialized);
  mediation.SetSdkKey(settings.MediationSdkKey);
  const std::string userId = GetAppsFlyerID();
  // The id may still be unknown this early, so the stored one fills in.
  // PassAttributionIdToMediation tries again after InitAppsFlyer.
  mediation.SetUserId(userId.empty() ? SettingsStorage::GetString(kAdIdKey) : userId);
  mediation.Initialize(units);
}

void WexaAds::OnMediationInitialized() {
  WexaGameConfig::Instance().PostInit();
  // Consent has to reach the mediation before RequestAds, because creating a unit starts its load.
  // Where no consent is needed, the mediation's setting is left as it is.
  if (const auto& consent = GDPR::Instance().SessionConsentResult; consent && consent->NeedsConsent)
    Mediation::Instance().SetHasUserConsent(consent->AdsConsent);
  InitAppsFlyer();
  PassAttributionIdToMediation();
  WexaAnalytics::Instance().FirebaseSink().Init();
  Log::Info("Init", "--> Ads Initialized");
  // Must be set before RequestAds: ShowBanner would otherwise just store the early request again.
  _initComplete = true;
  RequestAds();
  ReportAdRevenue();
}

void WexaAds::RequestAds() {
  // The player may have become VIP while the mediation was starting.
  if (!IsVIPUser()) {
    UpdateBannerAdUnit(GetAdUnitId(AdUnitType::Banner));
    UpdateInterstitialUnit(GetAdUnitId(AdUnitType::Interstitial));
  }
  // Rewarded units are made for VIP players too. An app-open unit is not made here; UpdateAOAdUnit
  // does that.
  UpdateRewardedAdUnit(GetAdUnitId(AdUnitType::Rewarded));
  if (const auto early = std::exchange(_earlyBannerRequest, std::nullopt)) {
    Log::Info("RequestAds", "Showing banner before initialization ...");
    ShowBanner(*early);
  }
  AdsRequested();
}

// Units

bool WexaAds::MayCreate(const std::string& adUnit, std::string_view tag, std::string_view format) const {
  // An empty id is logged, while the Admob mode is refused without a message.
  if (adUnit.empty()) Log::Info(tag, "{} Ad Unit is empty!", format);
  return !adUnit.empty() && _mediationMode != MediationMode::Admob;
}

// The unit is moved in, so the facade's own pointer is already empty when Destroy runs, and a
// callback raised by it finds no unit there. Null is allowed and does nothing.
void WexaAds::Retire(std::unique_ptr<AdBase> unit) {
  if (!unit) return;
  unit->Destroy();
  // The call may come from one of the unit's own callbacks, so it is not deleted before the next frame.
  RunRoutine(nullptr,
             AsRoutine([kept = std::shared_ptr(std::move(unit))]() -> Routine { co_await NextFrame(); }));
}

void WexaAds::UpdateBannerAdUnit(const std::string& adUnit) {
  DestroyBanner();
  if (MayCreate(adUnit, "UpdateBannerAdUnit", "Banner")) _bannerAd = std::make_unique<MaxBanner>(adUnit);
}

void WexaAds::UpdateInterstitialUnit(const std::string& adUnit) {
  DestroyIntersitital();
  if (MayCreate(adUnit, "UpdateInterstitialUnit", "Interstitial"))
    _interstitialAd = std::make_unique<MaxInterstitial>(adUnit);
}

void WexaAds::UpdateRewardedAdUnit(const std::string& adUnit) {
  DestroyRewarded();
  if (MayCreate(adUnit, "UpdateRewardedAdUnit", "Rewarded"))
    _rewardedAd = std::make_unique<MaxRewarded>(adUnit);
}

void WexaAds::UpdateAOAdUnit(const std::string& adUnit) {
  DestroyAppOpen();
  if (MayCreate(adUnit, "UpdateAOAdUnit", "AO")) _appOpenAd = std::make_unique<MaxAOAd>(adUnit);
}

// The app-open type matches none of these tests and changes nothing.
void WexaAds::SetAdUnit(AdUnitType type, const std::string& adUnit) {
  if (type == AdUnitType::Banner) UpdateBannerAdUnit(adUnit);
  if (type == AdUnitType::Interstitial) UpdateInterstitialUnit(adUnit);
  if (type == AdUnitType::Rewarded) UpdateRewardedAdUnit(adUnit);
}

// Passing false lets a caller poll without counting a missed opportunity.
bool WexaAds::IsRewardedLoaded(bool logMissedOpportunity) const {
  if (_rewardedAd && _rewardedAd->IsLoaded()) return true;
  if (logMissedOpportunity) WexaAnalytics::Instance().LogMissedOpportunity(AdUnitType::Rewarded);
  Log::Info("IsRewardedLoaded", "Rewarded Video is not loaded yet!");
  return false;
}

// The banner

void WexaAds::ShowBanner(std::function<void(float)> onBannerDisplayed) {
  if (!_initComplete) {
    // Only the latest early request is kept. The optional is set even when the callback is empty,
    // which tells such a request from none.
    _earlyBannerRequest = std::move(onBannerDisplayed);
  } else if (!_bannerAd) {
    Log::Info("ShowBanner", "No registered banner unit!");
  } else if (_bannerShown) {
    Log::Info("ShowBanner", "Banner is already showing!");
  } else {
    _bannerShown = true;
    // Set before Show, so that a load reported during that call already finds it. A request made
    // while the banner is up does not get here and leaves the earlier callback in place.
    _bannerAd->OnAdShown = std::move(onBannerDisplayed);
    _bannerAd->Show();
  }
}

void WexaAds::HideBanner() {
  if (!_initComplete) {
    // A show followed by a hide before the mediation is ready cancels out, and RequestAds finds no
    // banner to show.
    _earlyBannerRequest.reset();
  } else if (!_bannerAd) {
    Log::Info("HideBanner", "No registered banner unit!");
  } else if (!_bannerShown) {
    Log::Info("HideBanner", "Banner is not showing!");
  } else {
    _bannerShown = false;
    Log::Info("HideBanner", "Hiding banner...");
    _bannerAd->Hide();
  }
}

}  // namespace Hometide::Wexa
