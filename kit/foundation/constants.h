#pragma once

namespace Hometide::Wexa {

namespace Version {
inline constexpr const char* Number = "6.0.0";
}

/// Stands in for the advertising id of a player who has none, or limits ad tracking.
inline constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

/// The kit's keys in the stored settings.
namespace Constants {

inline constexpr const char* GDPRPrefKey = "Wexa.GDPR";
inline constexpr const char* VIPUserKey = "Morrow.VIPUser";
inline constexpr const char* AnalyticsData = "Wexa.AnalyticsUserData";
inline constexpr const char* EventDatagRPC = "Wexa.EventData.gRPC";
inline constexpr const char* ConfigLogLevel = "Wexa.Config.LogLevel";
inline constexpr const char* CrossPromotionData = "Wexa.CrossPromo";
inline constexpr const char* CrossPromotionCacheTime = "Wexa.CrossPromoCacheTime";
inline constexpr const char* AppVersion = "Wexa.AppVersion";
inline constexpr const char* RateUs = "Wexa.RateUsShown";
inline constexpr const char* WasStepbackSamplingUser = "Wexa.StepbackSamplingUser";
inline constexpr const char* FCMToken = "Wexa.FCMToken";
/// The last consent answer until the consent service has taken it: 1 for consent, 0 for none.
inline constexpr const char* UndeliveredConsent = "Wexa.UndeliveredConsent";

}  // namespace Constants
}  // namespace Hometide::Wexa
