/*
 * Brings the kit up in two stages and then keeps its sampled event data fresh. Creation sets the
 * log level, prepares the config, subscribes to its fetched signal and starts two endless sampling
 * routines. Init starts a routine that waits for a connection and then fetches the config; the
 * signal that follows initializes the ads and raises OnSDKInitComplete. The free functions at the
 * end share no state with the component.
 */
#include "kit/main_object.h"

#include "kit/ads/wexa_ads.h"
#include "kit/analytics/event_base.h"
#include "kit/app_open/app_open_ads.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/facebook_initializer.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/frame_rate.h"
#include "kit/foundation/settings_storage.h"
#include "kit/settings.h"
#include "platform/attribution.h"
#include "platform/device.h"

namespace Hometide::Wexa {
namespace {

constexpr float kNetworkSampleInterval = 1;  // seconds of real time, as is the next
constexpr float kFrameRateSampleInterval = 8;

Routine InternetConnectionRoutine() {
  SampledEventParameters& sampled = SampledEventParameters::Instance();
  while (true) {
    sampled.IsConnectedToInternet = InternetConnectionUtils::IsConnected();
    sampled.IsConnectedViaWifi = NetworkUtils::IsConnectedViaWifi();
    co_await WaitReal(kNetworkSampleInterval);
  }
}

Routine GameDataRoutine() {
  while (true) {
    // Without a reading the last AvgFps stays in place. Each reading overwrites the one before;
    // nothing is averaged here.
    if (const std::optional<float> fps = MomentaryFrameRate())
      SampledEventParameters::Instance().AvgFps = *fps;
    co_await WaitReal(kFrameRateSampleInterval);
  }
}

void InitAds() {
  Log::Info("InitAds", "<--");
  // A VIP user skips only the ads: the caller goes on and still raises OnSDKInitComplete.
  if (IsVIPUser()) {
    Log::Warn("InitAds", "Not initializing Ads because user is set VIP");
  } else {
    WexaAds::Instance().Init();
  }
}

}  // namespace

void MainObject::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes().name = "Wexa";
  // The level from Settings is only the default for a stored one. The choice is made before the
  // first message below, so that it applies to that message too.
  const int builtInLevel = static_cast<int>(Settings::Instance().LogLevel);
  Log::SetLogLevel(static_cast<LogLevel>(SettingsStorage::GetInt(Constants::ConfigLogLevel, builtInLevel)));
  Log::Info("OnCreate", "Initializing Wexa SDK v{}", Version::Number);

  WexaGameConfig::Instance().Init();
  WexaGameConfig::Instance().GameConfigFetched.Add(this, &MainObject::GameConfigFetched);
  FacebookInitializer::Instance().Init();
  StartRoutine(InternetConnectionRoutine());
  StartRoutine(GameDataRoutine());
}

Routine MainObject::ConnectAndFetch() {
  Log::Info("Init", "<--");
  // The three requests below are held back until there is a connection. None of them is awaited;
  // the end of the fetch is reported through GameConfigFetched.
  co_await InternetConnectionUtils::WaitInternetConnectivity();
  WexaGameConfig::Instance().Fetch();
  WexaGameConfig::Instance().FindMe();
  WexaGameConfig::Instance().SendUndeliveredConsent();
}

void MainObject::GameConfigFetched() {
  Log::Info("GameConfigFetched", "<--");
  Log::Info("OnBeforeAdsInit", "<--");
  InitAds();
  Log::Info("OnSdkInitComplete", "<--");
  OnSDKInitComplete();
}

void MainObject::OnPause(bool paused) {
  if (paused) return;
  // The return from a rewarded ad can arrive here like any other return to the app, and an
  // app-open ad would then follow straight after it.
  if (WexaAds::Instance().IsRewardedShowing()) {
    LogInfo("Prevent showing AO ads right after rewarded ad...");
  } else {
    TryShowAOAdsAfterBecomingActive();
  }
}

void MainObject::OnQuit() { WexaGameConfig::Instance().OnAppQuit(); }

std::string GetAdUnitId(AdUnitType type) {
  const Settings& settings = Settings::Instance();
  // With no default label the compiler can warn when a new AdUnitType has no case.
  switch (type) {
    case AdUnitType::Banner: return settings.AndroidBannerAdUnitId;
    case AdUnitType::Interstitial: return settings.AndroidInterstitialAdUnitId;
    case AdUnitType::Rewarded: return settings.AndroidRewardedVideoAdUnitId;
    case AdUnitType::AppOpen: return settings.AndroidAOAdUnitId;
  }
  throw std::invalid_argument("Invalid Ad Unit");
}

Task<std::string> RequestAdvertisingIdentifier() {
  // Shared with the callback, which may still be called after this routine has been stopped and
  // then needs a place to write. The optional tells "no answer yet" from an answer that is empty.
  const auto answer = std::make_shared<std::optional<std::string>>();
  Device::Instance().RequestAdvertisingId([answer](std::string id) { *answer = std::move(id); });
  co_await WaitUntil([&answer] { return answer->has_value(); });
  co_return answer->value().empty() ? kZeroAdvertisingId : answer->value();
}

void InitAppsFlyer() {
  const Settings& settings = Settings::Instance();
  Attribution& attribution = Attribution::Instance();
  const auto logResponse = [&attribution](int statusCode) {
    attribution.Log("AppsFlyerOnRequestResponse", fmt::format(" status code {}", statusCode));
  };
  // The handlers are attached before Start, so that the first responses are logged too.
  attribution.onRequestResponse += logResponse;
  attribution.onInAppResponse += logResponse;
  attribution.Initialize(settings.AppsFlyerDevKey, settings.AppsFlyerIOSAppID,
                         settings.AppsFlyerDebugEnabled);
  attribution.StartAdRevenue(settings.AppsFlyerDebugEnabled);
  attribution.Start();
}

std::string GetAppsFlyerID() {
  try {
    return Attribution::Instance().UserId();
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace Hometide::Wexa
