#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mediation.h"

namespace Hometide::Wexa {

struct StepbackConfigThreshold {
  double Cpm = 0;  ///< The floor price.
  int64_t Stepback = 0;
};

/// The ad price floors. As constructed it is the built-in configuration, which has no steps.
struct StepbackConfig {
  std::vector<std::string> BannerLatRestrictedNetworks;
  std::vector<std::string> InterstitialLatRestrictedNetworks;
  std::vector<std::string> RewardedLatRestrictedNetworks;
  std::vector<std::string> ExcludeNetworks;
  int AdTimeout = 30;  ///< Seconds.
  std::vector<StepbackConfigThreshold> BannerCPMThresholds;
  std::vector<StepbackConfigThreshold> InterstitialCPMThresholds;
  std::vector<StepbackConfigThreshold> RewardedCPMThresholds;
  bool EnableLogging = false;
  bool IsUserLat = false;  ///< The player limits ad tracking.
};

/// One line item that the ad side filled or failed to fill.
struct StepbackFillEvent {
  std::string AdType;
  int Stepback = 0;
  int FillIndex = 0;
  int PreviousFillIndex = 0;
  bool IsLat = false;
  std::string Network;
  std::string LineItemName;
  std::string CurrentFloor;
  std::string PreviousFloor;
  int64_t Duration = 0;

  /// Members are matched without regard to case. Throws when the text is malformed.
  static StepbackFillEvent FromJson(std::string_view text);
};

/// The ad side's name of a format: "INTERSTITIAL", "REWARDED_VIDEO", and a banner for anything else.
AdUnitType LineItemAdType(std::string_view name);

}  // namespace Hometide::Wexa
