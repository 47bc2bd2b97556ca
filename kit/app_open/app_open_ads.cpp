/*
 * Shows an interstitial when the player returns after a long enough stay in the background. The
 * first check that fails ends the attempt with a log line. Otherwise the loading screen goes up,
 * the ad is requested, and OnAppOpenClosing is passed along to bring the banner back.
 */
#include "kit/app_open/app_open_ads.h"

#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/wexa_app_open_screen.h"
#include "kit/config/wexa_game_config.h"
#include "kit/wexa.h"

namespace Hometide::Wexa {

void TryShowAOAdsAfterBecomingActive() {
  const WexaGameConfig& config = WexaGameConfig::Instance();
  const int64_t leftAt = WexaAnalytics::Instance().LastAppWentIntoBackgroundTime();
  // Means nothing while leftAt is 0, but that case is turned away before the value decides
  // anything.
  const int64_t secondsAway = (Time::UnixMs() - leftAt) / 1000;

  LogInfo("Trying to show AO Ad");
  if (config.GetIntValueWithOverrideOrUnset(GlobalConfigKeys::EnableAppOpenAds) != 1) {
    LogInfo("App Open Ads are not enabled");
  } else if (leftAt == 0) {
    LogError("There is something wrong with background time calculation");
  } else if (!WexaAds::Instance().IsInterstitialAvailable()) {
    LogInfo("No ads are available");
  } else if (secondsAway <=
                 config.GetIntValueWithOverrideOrUnset(GlobalConfigKeys::AppOpenAdsBackgroundWait) ||
             IsVIPUser()) {
    // Reaching the wait exactly is not enough: with a wait of 30, 30.9 seconds are cut to 30 and
    // refused, while 31 pass. A VIP ends here after a stay of whatever length.
    LogInfo("{} was spent in background, no ads for you", secondsAway);
  } else {
    LogInfo("{} was spent in background, so let me show you something", secondsAway);
    OnAppOpenShowing();
    // The callback takes the loading screen down even when no ad comes of the request.
    WexaAds::Instance().ShowInterstitial(OnAppOpenClosing, "app_open", /*ignoreConditions=*/true,
                                         /*isAppOpen=*/true);
  }
}

void OnAppOpenShowing() {
  WexaAppOpenScreen::Instance().Show();
  WexaAds::Instance().HideBanner();
}

void OnAppOpenClosing() {
  // The banner changes while the screen is still up, here as in OnAppOpenShowing.
  WexaAds::Instance().ShowBanner();
  WexaAppOpenScreen::Instance().Hide();
}

}  // namespace Hometide::Wexa
