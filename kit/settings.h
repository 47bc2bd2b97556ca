#pragma once

#include <string>

#include "kit/foundation/auto_singleton.h"
#include "kit/foundation/log.h"
#include "platform/services.h"

namespace Hometide::Wexa {

/// The kit's ids, keys and switches, from the services file.
struct Settings : AutoSingleton<Settings> {
  std::string MorrowGameId = Services::Text("kit.game_id");
  Wexa::LogLevel LogLevel = static_cast<Wexa::LogLevel>(Services::Integer("kit.log_level"));
  bool UsePushNotifications = Services::Flag("kit.push_notifications");
  /// The address of the publisher's privacy site, without a path.
  std::string PrivacySite = Services::Text("kit.privacy_site");
  /// The identifier of the tracking opt-in test to run. Empty runs none.
  std::string OptinTest = Services::Text("kit.optin_test");

  std::string MediationSdkKey = Services::Text("mediation.sdk_key");
  std::string AndroidBannerAdUnitId = Services::Text("mediation.banner_unit");
  std::string AndroidInterstitialAdUnitId = Services::Text("mediation.interstitial_unit");
  std::string AndroidRewardedVideoAdUnitId = Services::Text("mediation.rewarded_unit");
  std::string AndroidAOAdUnitId = Services::Text("mediation.app_open_unit");

  std::string AmazonAndroidAppId = Services::Text("header_bidding.app_id");
  std::string AmazonAndroidBannerSlotId = Services::Text("header_bidding.banner_slot");
  std::string AmazonAndroidInterstitialSlotId = Services::Text("header_bidding.interstitial_slot");
  std::string AmazonAndroidRewardedSlotId = Services::Text("header_bidding.rewarded_slot");

  std::string AppsFlyerDevKey = Services::Text("attribution.dev_key");
  std::string AppsFlyerIOSAppID = Services::Text("attribution.app_id");
  bool AppsFlyerDebugEnabled = Services::Flag("attribution.debug");
};

}  // namespace Hometide::Wexa
