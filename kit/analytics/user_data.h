#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Hometide::Wexa {

struct GeoLocation {
  std::string Continent;
  std::string Country;
  std::string Region;
  std::string City;
};

/// What analytics remember about the player across runs.
struct UserData {
  std::string UserId;
  int64_t FirstTouchTimestamp = 0;  ///< Unix milliseconds.
  int AmountSession = 0;
  int PlayCount = 0;
  int Progress = 0;
  int SuccessfulLevels = 0;
  std::string AdvertisingIdentifier;  ///< Empty until known.
  int AmountInterstitialImpressions = 0;
  int AmountRewardedImpressions = 0;
  int AmountBannerImpressions = 0;
  GeoLocation Location;

  std::string ToJson() const;
  /// Throws when the text is damaged or names no user.
  static UserData FromJson(std::string_view text);
};

}  // namespace Hometide::Wexa
