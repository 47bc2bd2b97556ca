/*
 * Carries out the show requests for interstitial, rewarded and app-open ads. Each call makes a
 * ShowRequest, which travels by shared pointer through the checks and the unit's events until
 * Finish runs the game's callback. Interstitial and rewarded calls reach their checks through
 * AfterProbe, while ShowAO checks at once. Handlers are attached before the ad is shown, and they
 * update the ad conditions before the callback runs.
 */
#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/app_open_ads.h"
#include "kit/app_open/wexa_app_open_screen.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "kit/review/wexa_review.h"
#include "kit/wexa_command_buffer.h"

namespace Hometide::Wexa {

/// One call of a show operation. It expires when it finishes, which drops whatever handlers and routines it
/// owns: so its callback cannot run twice.
class WexaAds::ShowRequest : public Tracked {
public:
  ShowRequest(AdUnitType type, std::string placement, std::function<void(bool)> onComplete)
      : type(type), placement(std::move(placement)), _onComplete(std::move(onComplete)) {}

  // Lets operations without a result share the bool callback. The wrapper itself is never empty,
  // so the caller's function is tested inside it.
  static Request WithoutResult(AdUnitType type, std::string placement, std::function<void()> onComplete) {
    return std::make_shared<ShowRequest>(type, std::move(placement), [onComplete](bool) {
      if (onComplete) onComplete();
    });
  }

  void Finish(bool rewarded = false) {
    if (!IsAlive()) return;
    // Expiring comes first, so that a callback which leads back to Finish returns at the check
    // above.
    Expire();
    if (_onComplete) Guarded([&] { _onComplete(rewarded); });
  }

  // Also works after Finish, which leaves these fields in place; TryInterstitial relies on that.
  void Report(const char* result) const {
    WexaAnalytics::Instance().SendVideoAvailableEvent({type, placement, result, connected});
  }

  void Refuse() {
    Report("not_available");
    Finish();
  }

  const AdUnitType type;
  const std::string placement;
  // Stays false until AfterProbe has its answer. It is only reported: no check in this class's
  // users depends on it.
  bool connected = false;

private:
  std::function<void(bool)> _onComplete;
};

void WexaAds::ShowInterstitial(std::function<void()> onComplete, std::string placement, bool ignoreConditions,
                               bool isAppOpen) {
  const Request request =
      ShowRequest::WithoutResult(AdUnitType::Interstitial, std::move(placement), std::move(onComplete));
  // Capturing the request by value keeps it alive while the probe runs.
  RunRoutine(this, AfterProbe(request, [=, this] { TryInterstitial(request, ignoreConditions, isAppOpen); }));
}

void WexaAds::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) {
  const auto request =
      std::make_shared<ShowRequest>(AdUnitType::Rewarded, std::move(rewardedPlace), std::move(onComplete));
  RunRoutine(this, AfterProbe(request, [=, this] { TryRewarded(request); }));
}

Routine WexaAds::AfterProbe(Request request, std::function<void()> decide) {
  try {
    request->connected = co_await InternetConnectionUtils::CheckConnectivity();
    decide();
  } catch (const std::exception& error) {
    Log::Exception(error);
    // Serves a failure of the probe and of `decide` alike. If the request has already finished,
    // this does nothing.
    request->Finish();
  }
}

void WexaAds::TryInterstitial(const Request& request, bool ignoreConditions, bool isAppOpen) {
  static constexpr const char* kTag = "ShowInterstitial";
  WexaCommandBuffer::Instance().OnShowInterstitial();
  Log::Debug(kTag, "Trying to show interstitial...");
  if (!_interstitialAd) {
    Log::Info(kTag, "No registered Insterstitial Unit!");
    return request->Refuse();
  }
  // A due review takes the place of the ad, except at app opening. The game's callback runs before
  // the review is shown.
  if (!isAppOpen && WexaReview::Instance().ShouldShowThisLevel()) {
    request->Finish();
    WexaReview::Instance().Show();
    return request->Report("not_available");
  }
  // Requests barred by the conditions stop before OnImpressionRequested, so they are logged
  // neither as a requested impression nor as a missed opportunity.
  if (!ignoreConditions && !_adConditions.AreConditionsMet()) {
    request->Finish();
    Log::Info(kTag, "Interstitial conditions are not ready yet!");
    return request->Report("not_available");
  }
  WexaAnalytics::Instance().OnImpressionRequested(AdUnitType::Interstitial);
  if (!_interstitialAd->IsLoaded()) {
    WexaAnalytics::Instance().LogMissedOpportunity(AdUnitType::Interstitial);
    Log::Warn(kTag, "Interstitial is not ready to be displayed");
    return request->Refuse();
  }

  Log::Info(kTag, "Showing interstitial...");
  // Attached before the show, so that an ad which fails at once still ends the request.
  CompleteWith(*_interstitialAd, request);
  request->Report("success");
  const auto show = [this, unit = Handle(*_interstitialAd), request] {
    OnBeforeInterstitialShown();
    // Tested only now, because the handlers of OnBeforeInterstitialShown, or the delay before it,
    // may have seen the unit replaced.
    if (unit) unit->Show(request->placement);
  };
  if (isAppOpen) {
    // Owned by the request: if that finishes during the delay, the routine is dropped and the ad
    // is not shown.
    RunRoutine(request.get(), AfterSplashDelay(show));
  } else {
    show();
  }
}

void WexaAds::TryRewarded(const Request& request) {
  static constexpr const char* kTag = "ShowRewardedVideo";
  if (!_rewardedAd) {
    Log::Warn(kTag, "No rewarded video ad registered!");
    return request->Refuse();
  }
  WexaCommandBuffer::Instance().OnShowRewarded();
  // After 1200 ms the call is refused with 5 - 1 = 4 seconds remaining; at 5000 ms it passes. The
  // very first call passes as well, since the last time starts at 0.
  if (const int64_t elapsed = Time::UnixMs() - _lastRewardedCalledFromClient; elapsed < kRewardedCooldownMs) {
    Log::Warn(kTag, "Please cool down! {} seconds Remaining", kRewardedCooldownMs / 1000 - elapsed / 1000);
    return request->Refuse();
  }
  // Stamped before the load check, so a call that finds no ad loaded starts the cooldown too,
  // while one refused above does not extend it.
  _lastRewardedCalledFromClient = Time::UnixMs();
  WexaAnalytics::Instance().OnImpressionRequested(AdUnitType::Rewarded);
  if (!_rewardedAd->IsLoaded()) {
    request->Report("not_available");
    WexaAnalytics::Instance().LogMissedOpportunity(AdUnitType::Rewarded);
    Log::Info(kTag, "Rewarded Video is not loaded yet!");
    return request->Finish();
  }

  Log::Info(kTag, "Displaying rewarded video...");
  const Handle unit(*_rewardedAd);
  // No separate handler for a failed display is attached, because MaxRewarded ends that case with
  // Complete(false).
  unit->OnComplete.Add(request.get(), [this, request](bool rewarded) {
    Log::Debug(kTag, "Received reward: {}", StringUtils::TrueOrFalse(rewarded));
    _adConditions.RewardedVideoDisplayed(rewarded);
    request->Finish(rewarded);
  });
  OnBeforeRewardedShown();
  request->Report("success");
  if (unit) unit->Show(request->placement);
}

void WexaAds::ShowAO(std::function<void()> onComplete) {
  static constexpr const char* kTag = "ShowAO";
  // Sending the closing signal from the callback covers the early exits below as well as a
  // finished ad, and only while the app-open screen is up.
  const Request request = ShowRequest::WithoutResult(AdUnitType::AppOpen, "", [onComplete] {
    if (WexaAppOpenScreen::Instance().IsShowing()) OnAppOpenClosing();
    if (onComplete) onComplete();
  });
  Log::Debug(kTag, "Trying to show AO Ad...");
  if (!_appOpenAd) {
    Log::Info(kTag, "No registered AO Ad Unit!");
    return request->Finish();
  }
  if (!_adConditions.AreConditionsMet()) {
    Log::Info(kTag, "AO conditions are not ready yet!");
    return request->Finish();
  }
  // Unlike the other two formats, a missing app-open ad is not reported to analytics here.
  if (!_appOpenAd->IsLoaded()) return request->Finish();

  Log::Info(kTag, "Showing AO Ad...");
  CompleteWith(*_appOpenAd, request);
  OnAppOpenShowing();
  RunRoutine(request.get(), AfterSplashDelay([unit = Handle(*_appOpenAd)] { unit->Show(""); }));
  // Raised right away, not after the delay as in TryInterstitial.
  OnBeforeInterstitialShown();
}

// Closing and failing both count as a display for the conditions. Whichever comes first finishes
// the request, which removes the other handler.
void WexaAds::CompleteWith(InterstitialAd& unit, const Request& request) {
  const auto finish = [this, request] {
    _adConditions.InterstitialDisplayed();
    request->Finish();
  };
  unit.OnComplete.Add(request.get(), finish);
  unit.OnAdFailedToShow.Add(request.get(), finish);
}

// `show` is taken by value because it has to last through the wait.
Routine WexaAds::AfterSplashDelay(std::function<void()> show) {
  const int seconds =
      WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(GlobalConfigKeys::AppOpenAdsSplashDelay);
  // Real time: the game may be paused behind the loading screen, which must come down all the same.
  co_await WaitReal(static_cast<float>(seconds));
  show();
}

}  // namespace Hometide::Wexa
