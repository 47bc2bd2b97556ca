/*
 * Declares the settings as constants that pair the service's key with the Firebase key, so that
 * readers pass a `ConfigKey` and not a bare text. The second name is the same as the first when it
 * is left out, and empty where no override applies. `DefaultConfigValues` is keyed by the
 * service's names, so a new constant needs an entry there too; without one, a lookup that the
 * service has not answered ends in a warning and an empty text.
 */
#pragma once

#include <map>
#include <string>

namespace Hometide::Wexa {

/// A setting's key in the game-config answer, and the Firebase Remote Config key that overrides it.
struct ConfigKey {
  // Neither pointer owns its text, so both must point at something that outlives the key, such as
  // the literals below.
  const char* key;
  // Must stay below `key`: members are initialized in the order of declaration, and this
  // initializer reads `key`. `ConfigKey{"enable_cvt"}` thus has `enable_cvt` as both names.
  const char* overrideKey = key;
};

/// The settings that something reads.
namespace GlobalConfigKeys {

// No override applies to these.
inline constexpr ConfigKey EnableDebugPanel{"enable_debug_panel", ""};
// Read as a flag. Only the value 1 lets the fetched `log_level` count, and the debug panel needs
// it as well.
inline constexpr ConfigKey ForceLogLevel{"force_log_level", ""};
// Has an effect only while `force_log_level` is 1; otherwise level 0 is applied in its place.
inline constexpr ConfigKey LogLevel{"log_level", ""};
inline constexpr ConfigKey LineItemSamplingPercentage{"line_item_sampling_percentage", ""};
inline constexpr ConfigKey StepbackSamplingResetInSessions{"stepback_sampling_reset_in_sessions", ""};
inline constexpr ConfigKey LowFPSThreshold{"low_fps_threshold", ""};

// Pacing
inline constexpr ConfigKey InterstitialIntervalSeconds{"interstitial_interval_seconds",
                                                       "wexa_interstitial_interval_seconds"};
inline constexpr ConfigKey RewardedGraceSeconds{"rewarded_grace_seconds", "wexa_rewarded_grace"};
inline constexpr ConfigKey AdIntervalConfigId{"ad_interval_config_id"};
// This and the next three hold a bracketed list as text, "[30]" by default, and not a plain
// number.
inline constexpr ConfigKey AdIntervalDaysConfig{"ad_interval_days_config"};
inline constexpr ConfigKey AdIntervalSessionsConfig{"ad_interval_sessions_config"};
inline constexpr ConfigKey AdIntervalAdsConfig{"ad_interval_ads_config"};
inline constexpr ConfigKey AdIntervalSessionAdsConfig{"ad_interval_session_ads_config"};
inline constexpr ConfigKey LoseInterConfig{"lose_inter_config"};
inline constexpr ConfigKey RewardedInterConfig{"rewarded_inter_config"};
inline constexpr ConfigKey RewardedLoseConfig{"rewarded_lose_config"};

// App-open ads
inline constexpr ConfigKey EnableAppOpenAds{"enable_app_open_ads"};
inline constexpr ConfigKey AppOpenAdsSplashDelay{"app_open_ads_splash_delay"};
inline constexpr ConfigKey AppOpenAdsBackgroundWait{"app_open_ads_background_wait"};

// Ad floors
inline constexpr ConfigKey StepbackConfigId{"stepback_config_id", "sb"};
// An override that is not an integer makes the reading of the ad floors throw, which leaves the
// built-in floors in force.
inline constexpr ConfigKey StepbackAdTimeout{"stepback_ad_timeout"};
inline constexpr ConfigKey StepbackExcludeNetworks{"stepback_exclude_networks"};
// This list and the next two are read only for a player who limits ad tracking.
inline constexpr ConfigKey StepbackBannerLatRestrictedNetworks{"stepback_banner_lat_restricted_networks"};
inline constexpr ConfigKey StepbackInterstitialLatRestrictedNetworks{
    "stepback_interstitial_lat_restricted_networks"};
inline constexpr ConfigKey StepbackRewardedLatRestrictedNetworks{"stepback_rewarded_lat_restricted_networks"};

// Prompts
inline constexpr ConfigKey RateUsText{"rate_us_text"};
inline constexpr ConfigKey RateUsType{"rate_us_type"};
inline constexpr ConfigKey RateUsShowLevel{"rate_us_show_level"};
inline constexpr ConfigKey RateUsShowSession{"rate_us_show_session"};
inline constexpr ConfigKey OptinConfigWhere{"optin_where"};
inline constexpr ConfigKey OptinConfigID{"optin_id"};
inline constexpr ConfigKey OptinConfigIDExisting{"optin_id_existing", "optin_id_e"};

// Reports
inline constexpr ConfigKey FirebaseRemoteConfigCheck{"wexa_remote_config_check"};
// Only the value 1 turns the conversion-value request on; an empty or unreadable text leaves it
// off just as 0 does.
inline constexpr ConfigKey EnableCVT{"enable_cvt"};
inline constexpr ConfigKey UseRealtimeAdImpression{"use_realtime_ad_impression"};

}  // namespace GlobalConfigKeys

/// Every key that the kit knows, with its built-in value.
std::map<std::string, std::string> DefaultConfigValues();

}  // namespace Hometide::Wexa
