/*
 * Loads the player's totals from the settings, adds each level result and each payment to them,
 * and writes the new sums back before asking for a conversion value. Init has to run before the
 * first change: the changes add to the totals in memory and store the result, so an early one
 * would overwrite the sums of former runs. Changes of revenue go through OnRevenueChanged, which
 * also looks for thresholds reached during the first day.
 */
#include "kit/analytics/conversion_value_tracker.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "platform/social_events.h"

namespace Hometide::Wexa {
namespace {

namespace Stored = Hometide::Settings;

constexpr int64_t kDayMs = 86'400'000;

constexpr const char* kRevenueKey = "Wexa.CVT.T";
constexpr const char* kIapRevenueKey = "Wexa.CVT.TIAP";
constexpr const char* kIapCurrencyKey = "Wexa.CVT.IAPC";
constexpr const char* kLevelEventsKey = "Wexa.CVT.Lvl";
constexpr const char* kSuccessfulLevelEventsKey = "Wexa.CVT.SLvl";

/// Where the totals of one ad format are kept.
struct FormatTotals {
  AdUnitType type;
  // Pointers to members let one loop load and update the fields of whichever format a row names.
  float ConversionTotals::* revenue;
  const char* revenueKey;
  int ConversionTotals::* impressions;
  const char* impressionsKey;
};

// Loading and counting both walk this table, so a new format needs just a row here. The revenue of
// a format without a row still enters the overall sum.
constexpr FormatTotals kFormats[] = {
    {AdUnitType::Banner, &ConversionTotals::bannerRevenue, "Wexa.CVT.B", &ConversionTotals::bannerImpressions,
     "Wexa.CVT.I.B"},
    {AdUnitType::Interstitial, &ConversionTotals::interstitialRevenue, "Wexa.CVT.I",
     &ConversionTotals::interstitialImpressions, "Wexa.CVT.I.I"},
    {AdUnitType::Rewarded, &ConversionTotals::rewardedRevenue, "Wexa.CVT.R",
     &ConversionTotals::rewardedImpressions, "Wexa.CVT.I.R"},
};

/// The cost-per-action event of one threshold.
struct CPAEvent {
  std::string Name;

  bool Sent() const { return Stored::GetInt(Key()) == 1; }

  void MarkSent() const { Stored::SetInt(Key(), 1); }

  std::string Key() const { return "Wexa.CPA.Sent." + Name; }
};

// Thresholds at or below the revenue, in the order of the configuration. With revenue 0.6, a
// threshold of value "0.5" and percentile "10.0" gives the name "1000". A percentile of "12.5"
// gives nothing, and neither does text that is not a number.
std::vector<CPAEvent> EventsReachedBy(double revenue) {
  std::vector<CPAEvent> events;
  for (const PomelThreshold& threshold : WexaGameConfig::Instance().CachedPomelThresholds) {
    const std::optional<double> value = StringUtils::ParseDouble(threshold.value);
    const std::optional<double> percentile = StringUtils::ParseDouble(threshold.percentile);
    if (!value || revenue < *value || !percentile) continue;
    // "10.0" is a whole number too.
    const bool isInteger = std::trunc(*percentile) == *percentile && std::abs(*percentile) <= INT32_MAX;
    // Widened before the multiplication, because a percentile near INT32_MAX times 100 would
    // overflow 32 bits.
    if (isInteger) events.push_back({std::to_string(static_cast<int64_t>(*percentile) * 100)});
  }
  return events;
}

}  // namespace

void ConversionValueTracker::Init() {
  _totals.revenue = Stored::GetFloat(kRevenueKey);
  _totals.iapRevenue = Stored::GetFloat(kIapRevenueKey);
  _totals.iapCurrency = Stored::GetString(kIapCurrencyKey);
  _totals.levelEvents = Stored::GetInt(kLevelEventsKey);
  _totals.successfulLevelEvents = Stored::GetInt(kSuccessfulLevelEventsKey);
  for (const FormatTotals& format : kFormats) {
    _totals.*format.revenue = Stored::GetFloat(format.revenueKey);
    _totals.*format.impressions = Stored::GetInt(format.impressionsKey);
  }
}

void ConversionValueTracker::OnLevel(LevelStatus status) {
  if (status == LevelStatus::Success)
    Stored::SetInt(kSuccessfulLevelEventsKey, ++_totals.successfulLevelEvents);
  // Every status counts here, so a Start followed by a Success adds two level events and one
  // successful one.
  Stored::SetInt(kLevelEventsKey, ++_totals.levelEvents);
  Stored::Save();
  RequestConversionValue();
}

void ConversionValueTracker::OnImpression(AdUnitType type, float revenue) {
  Stored::SetFloat(kRevenueKey, _totals.revenue += revenue);
  for (const FormatTotals& format : kFormats) {
    if (format.type != type) continue;
    Stored::SetFloat(format.revenueKey, _totals.*format.revenue += revenue);
    Stored::SetInt(format.impressionsKey, ++(_totals.*format.impressions));
  }
  OnRevenueChanged();
}

void ConversionValueTracker::OnInAppPurchase(double revenue, const std::string& currency) {
  _totals.iapCurrency = currency;
  _totals.iapRevenue += revenue;
  Stored::SetString(kIapCurrencyKey, currency);
  // The settings hold a float, so the next run goes on from the sum in float precision.
  Stored::SetFloat(kIapRevenueKey, static_cast<float>(_totals.iapRevenue));
  OnRevenueChanged();
}

void ConversionValueTracker::OnRevenueChanged() const {
  Stored::Save();
  TrySendCPAEvents();
  RequestConversionValue();
}

void ConversionValueTracker::TrySendCPAEvents() const {
  constexpr const char* kTag = "TrySendCPAEvents";
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  // The window is 24 hours from the first touch, not a calendar day. A timestamp of zero or below
  // counts as 1970, which is long past, so nothing is sent.
  if (Time::UnixMs() - std::max<int64_t>(analytics.User().FirstTouchTimestamp, 0) >= kDayMs) return;

  const std::vector<CPAEvent> events = EventsReachedBy(_totals.iapRevenue + _totals.revenue);
  if (!events.empty()) Log::Debug(kTag, "Gathered ${} CPA events:", events.size());
  for (const CPAEvent& event : events) {
    const std::string name = "ad_whale_d0_pct_t" + event.Name;
    if (event.Sent()) {
      Log::Debug(kTag, "{} was already sent before", name);
      continue;
    }
    Log::Debug(kTag, "Will be sending ${}", name);
    analytics.LogGenericEvent(name);
    SocialEvents::Instance().LogAppEvent(name);
    // Marked inside the loop, so a second threshold with the same percentile finds the mark and is
    // skipped.
    event.MarkSent();
  }
}

}  // namespace Hometide::Wexa
