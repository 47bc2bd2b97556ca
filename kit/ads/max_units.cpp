/*
 * Binds the four ad formats to the mediation. Each constructor subscribes to the events of its
 * format and then starts the first load, so that an early answer finds its handlers. Where header
 * bidding is on, banner, interstitial and rewarded units wait in BidFirst until the bid or its
 * failure has been handed over. Interstitial and rewarded shows run through a VideoShow, which
 * turns the events from display to closing into one result for analytics, while the app-open unit
 * calls the mediation directly.
 */
#include "kit/ads/max_units.h"

#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/app_open_ads.h"
#include "kit/foundation/string_utils.h"
#include "kit/settings.h"
#include "platform/header_bidding.h"

namespace Hometide::Wexa {
namespace {

constexpr Vec2i kBannerSize{320, 50};  // density-independent pixels, as is the next
constexpr Vec2i kVideoSize{320, 480};

/// Runs `load` once the bid, or its failure, is with the mediation. Returns false when header bidding is off.
bool BidFirst(const AdBase* unit, const std::string& adUnit, HeaderBidding::Kind kind,
              const std::string& slotId, std::function<void()> load) {
  // False tells the caller that `load` will not be run from here, so the caller has to start the
  // load itself.
  if (!WexaAds::IsAmazonEnabled()) return false;
  const Vec2i size = kind == HeaderBidding::Kind::Banner ? kBannerSize : kVideoSize;
  HeaderBidding::Instance().RequestBid(
      kind, size, slotId, [unit = Handle(unit), adUnit, load](const HeaderBidding::Bid& bid) {
        // The unit may be gone when the bid arrives, and `load` captures the unit's bare `this`,
        // so it must not run then.
        if (!unit) return;
        // Has to be set before the load that is to carry it. A failed bid is passed on under its
        // own key and does not stop the load.
        Mediation::Instance().SetLocalExtraParameter(
            adUnit, bid.succeeded ? "amazon_ad_response" : "amazon_ad_error", bid.payload);
        load();
      });
  return true;
}

void ReportLoad(AdUnitType type, std::string_view name, float requestTime, const AdInfo& ad) {
  const double seconds = Time::RealNow() - requestTime;
  LogInfo("Loaded {} with revenue: {}", StringUtils::GetAdType(type), ad.revenue);
  Log::Debug("OnAdLoaded", "{} loaded in {}", name, seconds);
  WexaAnalytics::Instance().LogAdLoadStatistics(type, seconds, ad);
}

}  // namespace

// Banner

MaxBanner::MaxBanner(const std::string& adUnit) : BannerAd(adUnit), _requestTime(Time::RealNow()) {
  AdEvents& events = Mediation::Instance().Events(AdUnitType::Banner);
  OnOwn(events.loadFailed, [this](const AdError&) { OnAdFailedCallback(); });
  OnOwn(events.loaded, [this](const AdInfo& ad) {
    // Swapping the time makes a later load count from the one before: requested at 10 s and loaded
    // at 12 s gives 2 s, and a refresh loaded at 42 s then gives 30 s.
    ReportLoad(AdUnitType::Banner, "Banner Ad", std::exchange(_requestTime, Time::RealNow()), ad);
    OnBannerLoadedCallback(kBannerSize.y);
  });

  const std::string& slotId = Settings::Instance().AmazonAndroidBannerSlotId;
  if (!BidFirst(this, adUnit, HeaderBidding::Kind::Banner, slotId, [this] { CreateBanner(); }))
    CreateBanner();
}

void MaxBanner::CreateBanner() const {
  Mediation& mediation = Mediation::Instance();
  mediation.CreateBanner(_adUnit);
  mediation.SetBannerExtraParameter(_adUnit, "adaptive_banner", "true");
  mediation.SetBannerBackgroundColor(_adUnit, Hex(0x000000));
}

void MaxBanner::Show() {
  BannerAd::Show();
  _requestTime = Time::RealNow();
  Mediation::Instance().ShowBanner(_adUnit);
}

void MaxBanner::Hide() {
  // The flag is read before the base class runs, because that call may change it.
  if (_isShowing) Mediation::Instance().HideBanner(_adUnit);
  BannerAd::Hide();
}

void MaxBanner::Destroy() {
  if (_isShowing) Mediation::Instance().DestroyBanner(_adUnit);
  BannerAd::Destroy();
}

// Interstitial

MaxInterstitial::MaxInterstitial(const std::string& adUnit, bool autoFetch)
    : InterstitialAd(adUnit, autoFetch) {
  AdEvents& events = Mediation::Instance().Events(AdUnitType::Interstitial);
  OnOwn(events.loadFailed, [this](const AdError&) { OnAdFailedCallback(); });
  OnOwn(events.loaded, [this](const AdInfo& ad) {
    ReportLoad(AdUnitType::Interstitial, "Interstitial", _requestTime, ad);
    OnAdLoadedCallback();
  });
  // A failed display is reported to analytics first and then takes the same path as a failed load.
  OnOwn(events.displayFailed, [this](const AdError&, const AdInfo& ad) {
    _show.OnFailed(ad);
    OnAdFailedCallback();
  });
  // Starts at display but waits inside for the closing event. The unit owns the routine, which
  // uses the unit's _show.
  OnOwn(events.displayed, [this](const AdInfo& ad) { RunRoutine(this, _show.ReportWatched(ad.placement)); });
  // For an interstitial, paid revenue marks the show as earned; an ad that closes without this
  // event counts as canceled.
  OnOwn(events.revenuePaid, [this](const AdInfo& ad) { _show.OnEarned(ad); });
  OnOwn(events.clicked, [this](const AdInfo&) { _show.OnClicked(); });
  OnOwn(events.hidden, [this](const AdInfo& ad) {
    // The result is settled before Complete hands control back, since whoever is waiting may ask
    // for another show at once.
    _show.OnHidden(ad);
    OnAppOpenClosing();
    Complete();
  });

  const std::string& slotId = Settings::Instance().AmazonAndroidInterstitialSlotId;
  if (!BidFirst(this, adUnit, HeaderBidding::Kind::Video, slotId, [this] { Request(); })) AutoRequest();
}

bool MaxInterstitial::IsLoaded() const {
  return Mediation::Instance().IsReady(AdUnitType::Interstitial, _adUnit);
}

void MaxInterstitial::Show(const std::string& placement) {
  // Begin awaits the connectivity probe before it asks the mediation for the ad, so the ad need
  // not be up when this returns.
  RunRoutine(this, _show.Begin(_adUnit, placement));
}

void MaxInterstitial::Request() {
  _requestTime = Time::RealNow();
  Mediation::Instance().Load(AdUnitType::Interstitial, _adUnit);
}

// Serves load and display failures alike. The closing signal goes out before the base class
// reacts, just as it precedes Complete when an ad is hidden.
void MaxInterstitial::OnAdFailedCallback() {
  OnAppOpenClosing();
  InterstitialAd::OnAdFailedCallback();
}

// Rewarded

MaxRewarded::MaxRewarded(const std::string& adUnit, bool autoFetch) : RewardedAd(adUnit, autoFetch) {
  AdEvents& events = Mediation::Instance().Events(AdUnitType::Rewarded);
  OnOwn(events.loadFailed, [this](const AdError&) { OnAdFailedCallback(); });
  OnOwn(events.loaded, [this](const AdInfo& ad) {
    ReportLoad(AdUnitType::Rewarded, "Rewarded Ad", _requestTime, ad);
    OnAdLoadedCallback();
  });
  OnOwn(events.displayFailed, [this](const AdError&, const AdInfo& ad) {
    _show.OnFailed(ad);
    // Ends the show without a reward first, and only then asks for the next ad.
    Complete(false);
    AutoRequest();
  });
  OnOwn(events.displayed, [this](const AdInfo& ad) { RunRoutine(this, _show.ReportWatched(ad.placement)); });
  // Here the reward event, not the revenue event, marks the show as earned.
  OnOwn(events.receivedReward, [this](const AdInfo& ad) { _show.OnEarned(ad); });
  OnOwn(events.clicked, [this](const AdInfo&) { _show.OnClicked(); });
  OnOwn(events.hidden, [this](const AdInfo& ad) { OnHidden(ad); });

  const std::string& slotId = Settings::Instance().AmazonAndroidRewardedSlotId;
  if (!BidFirst(this, adUnit, HeaderBidding::Kind::Video, slotId, [this] { Request(); })) AutoRequest();
}

bool MaxRewarded::IsLoaded() const { return Mediation::Instance().IsReady(AdUnitType::Rewarded, _adUnit); }

void MaxRewarded::Show(const std::string& placement) {
  RewardedAd::Show(placement);
  RunRoutine(this, _show.Begin(_adUnit, placement));
}

void MaxRewarded::Request() {
  // A call during a running load or with an ad ready does nothing, which also keeps _requestTime
  // at the start of the running load.
  if (_isFetching || IsLoaded()) return;
  _isFetching = true;
  _requestTime = Time::RealNow();
  Mediation::Instance().Load(AdUnitType::Rewarded, _adUnit);
}

// The reward counts only if the closing ad is the one that earned it, as VideoShow decides.
// Complete comes before AutoRequest, so the finished show is settled before a new load begins.
void MaxRewarded::OnHidden(const AdInfo& ad) {
  const bool rewarded = _show.OnHidden(ad);
  Complete(rewarded);
  Log::Debug("OnAdHidden", "Rewarded Hidden: {} route", rewarded ? "watch" : "canceled");
  AutoRequest();
  LogInfo("Received Reward: {}", StringUtils::TrueOrFalse(rewarded));
}

// App-open

MaxAOAd::MaxAOAd(const std::string& adUnit, bool autoFetch) : AOAd(adUnit, autoFetch) {
  // This unit keeps no VideoShow and asks for no header bid; a click is the one event that it
  // sends to analytics itself.
  AdEvents& events = Mediation::Instance().Events(AdUnitType::AppOpen);
  OnOwn(events.loaded, [this](const AdInfo&) {
    LogInfo("AO Ad is loaded");
    OnAdLoadedCallback();
  });
  OnOwn(events.loadFailed, [this](const AdError&) {
    LogInfo("AO Ad failed to load");
    OnAdFailedCallback();
  });
  OnOwn(events.displayFailed, [this](const AdError&, const AdInfo&) {
    LogInfo("AO Ad failed to display");
    OnAdFailedCallback();
  });
  OnOwn(events.displayed, [](const AdInfo&) { LogInfo("AO Ad displayed"); });
  OnOwn(events.clicked, [](const AdInfo&) {
    LogInfo("AO Ad is clicked");
    WexaAnalytics::Instance().LogGenericEvent("inter_click");
  });
  OnOwn(events.hidden, [this](const AdInfo&) {
    LogInfo("AO Ad is hidden");
    Complete();
  });
  AutoRequest();
}

bool MaxAOAd::IsLoaded() const { return Mediation::Instance().IsReady(AdUnitType::AppOpen, _adUnit); }

void MaxAOAd::Show(const std::string& placement) {
  Mediation::Instance().Show(AdUnitType::AppOpen, _adUnit, placement);
}

void MaxAOAd::Request() { Mediation::Instance().Load(AdUnitType::AppOpen, _adUnit); }

}  // namespace Hometide::Wexa
