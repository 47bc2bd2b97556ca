/*
 * Builds the table of built-in settings that a lookup falls back on when the service's answer has
 * no entry for a key. All values are texts, lists included, and are parsed only by the reader. Two
 * fixed groups, the settings that have a `ConfigKey` and the ones spelled out by hand, are joined
 * by a family of per-format keys that a loop generates. The table is returned by value, so each
 * caller owns its own copy.
 */
#include "kit/config/config_keys.h"

#include <fmt/format.h>

namespace Hometide::Wexa {

std::map<std::string, std::string> DefaultConfigValues() {
  namespace Keys = GlobalConfigKeys;
  // A key must stand here only once: when a map's initializer repeats a key, one of the entries is
  // dropped without a word.
  std::map<std::string, std::string> values = {
      {Keys::EnableDebugPanel.key, "0"},
      {Keys::InterstitialIntervalSeconds.key, "30"},
      {Keys::RewardedGraceSeconds.key, "5"},
      {Keys::StepbackConfigId.key, "0"},
      {Keys::ForceLogLevel.key, "0"},
      {Keys::LogLevel.key, "0"},
      {Keys::LineItemSamplingPercentage.key, "0"},
      {Keys::StepbackSamplingResetInSessions.key, "3"},
      {Keys::AdIntervalConfigId.key, "0"},
      {Keys::AdIntervalDaysConfig.key, "[30]"},
      {Keys::AdIntervalSessionsConfig.key, "[30]"},
      {Keys::AdIntervalAdsConfig.key, "[30]"},
      {Keys::AdIntervalSessionAdsConfig.key, "[30]"},
      {Keys::LoseInterConfig.key, "[]"},
      {Keys::RewardedInterConfig.key, "[]"},
      {Keys::RewardedLoseConfig.key, "0"},
      {Keys::RateUsText.key, "Please rate us"},
      {Keys::RateUsType.key, "1"},
      {Keys::RateUsShowLevel.key, "-1"},
      {Keys::RateUsShowSession.key, "-1"},
      {Keys::OptinConfigWhere.key, "0"},
      {Keys::OptinConfigID.key, ""},
      {Keys::OptinConfigIDExisting.key, ""},
      {Keys::FirebaseRemoteConfigCheck.key, "0"},
      {Keys::LowFPSThreshold.key, "0"},
      {Keys::EnableCVT.key, "0"},
      {Keys::UseRealtimeAdImpression.key, "1"},
      {Keys::StepbackAdTimeout.key, "30"},
      {Keys::StepbackExcludeNetworks.key, "[]"},
      {Keys::StepbackBannerLatRestrictedNetworks.key, "[]"},
      {Keys::StepbackInterstitialLatRestrictedNetworks.key, "[]"},
      {Keys::StepbackRewardedLatRestrictedNetworks.key, "[]"},
      {Keys::EnableAppOpenAds.key, "0"},
      {Keys::AppOpenAdsSplashDelay.key, "2"},
      {Keys::AppOpenAdsBackgroundWait.key, "0"},

      // The service may send the rest, but nothing in the kit acts on them.
      {"first_interstitial_delay_seconds", "30"},
      {"use_cross_promotion", "0"},
      {"ltv_conversion_type", "1"},
      {"ltv_trigger", "0"},
      {"ltv_trigger_delay", "2"},
      {"ltv_prediction_first_n_seconds", "3600"},
      {"enable_ltv_prediction", "0"},
      {"rate_us_title_text", "Like the game?"},
      {"show_att", "0"},
      {"att_ios_version_condition", "0"},
      {"disable_att_gdpr_mechanism", "0"},
      {"client_side_adjust_revenue_tracking", "0"},
      {"show_inter_on_theme", "1"},
      {"ploven_version", "1"},
      {"ploven_logs_enabled", "1"},
  };

  // Seven settings for three formats make 21 entries. `reset_step` is a fraction, so an integer
  // cannot hold it.
  constexpr std::pair<const char*, const char*> kPlovenSettings[] = {
      {"enabled", "0"}, {"mode", "1"},         {"start_mode", "1"}, {"first_session_mode", "1"},
      {"step", "2"},    {"reset_step", "0.1"}, {"start_step", "3"}};
  // The format "banner" with the pair {"step", "2"} gives the key `ploven_banner_step` with the
  // value "2".
  for (const char* adType : {"banner", "rewarded", "interstitial"}) {
    for (const auto& [setting, value] : kPlovenSettings)
      values[fmt::format("ploven_{}_{}", adType, setting)] = value;
  }
  return values;
}

}  // namespace Hometide::Wexa
