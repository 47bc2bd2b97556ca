/*
 * Puts a sample promotion into the settings, as if it had been fetched ageMs ago, and names the
 * file where its video belongs.
 */
#pragma once

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "kit/foundation/constants.h"

namespace Hometide {

// GameId and the ending of Url make the name in PromotedVideo, so they change together. The dot in
// "v1.2" must not be taken for that ending.
inline constexpr const char* kPromotion = R"({
    "GameId": "balloons", "GameName": "Balloon Bay", "Creative": "sky", "AndroidBundleId": "example.balloons",
    "Url": "https://corvane.example/v1.2/clip.mp4", "Text": "Sail away in Balloon Bay!", "ButtonText": "Get it free"})";

inline std::filesystem::path PromotedVideo() {
  return App().Config().dataFolder / "WexaCrossVideos/balloons.mp4";
}

inline void StorePromotion(const std::string& record = kPromotion, int64_t ageMs = 0) {
  Settings::SetString(Wexa::Constants::CrossPromotionData, record);
  Settings::SetString(Wexa::Constants::CrossPromotionCacheTime, std::to_string(Time::UnixMs() - ageMs));
}

}  // namespace Hometide
