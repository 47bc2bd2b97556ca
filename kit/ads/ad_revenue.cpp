/*
 * Passes each paid impression on to analytics and to attribution. `ReportAdRevenue` subscribes two
 * independent handlers to the revenue event of each format in `kPaidTypes`; one looks up the
 * format from the unit id, and the other forwards the ad's own data.
 */
#include "kit/ads/ad_revenue.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "kit/main_object.h"
#include "platform/attribution.h"

namespace Hometide::Wexa {
namespace {

// Serves both the subscription and the lookup, so a format added here is covered by both.
constexpr std::array kPaidTypes{AdUnitType::Banner, AdUnitType::Interstitial, AdUnitType::Rewarded};

void AdRevenuePaidEvent(const std::string& adUnit, const AdInfo& ad) {
  static constexpr const char* kTag = "AdRevenuePaidEvent";
  Log::Info(kTag, "--> On Ad Impression");
  // Compares the id with that of each format in turn. The first match wins if two formats share an
  // id.
  const auto type = std::ranges::find(kPaidTypes, adUnit, GetAdUnitId);
  if (type == kPaidTypes.end()) {
    Log::Error(kTag, "Unknown ad unit impression");
    // Only analytics goes without this impression: the attribution handler does no lookup and
    // still reports it.
    return;
  }
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  analytics.LogImpression(*type, ad);
  analytics.LogRealtimeRevenue(ad.revenue);
  // The amount goes out unconverted under the label USD, here and in the attribution handler, so
  // `ad.revenue` has to be in dollars.
  analytics.FirebaseSink().LogEvent("purchase", {{"value", ad.revenue},
                                                 {"currency", "USD"},
                                                 {"location", Mediation::Instance().CountryCode()},
                                                 {"networkName", ad.networkName},
                                                 {"adUnitIdentifier", ad.adUnitIdentifier}});
  Log::Debug(kTag, "Tracked {} impression event.", StringUtils::AdTypeName(*type));
}

void AdRevenuePaidAppsFlyerEvent(const std::string& adUnit, const AdInfo& ad) {
  Log::Info("AdRevenuePaidAppsFlyerEvent", "--> On Ad Impression to Appsflyer");
  Attribution::Instance().LogAdRevenue({.network = ad.networkName,
                                        .mediationNetwork = "AppLovin MAX",
                                        .revenue = ad.revenue,
                                        .currency = "USD",
                                        .parameters = {{"af_placement", ad.placement},
                                                       {"af_ad_unit_identifier", ad.adUnitIdentifier},
                                                       {"af_ad_format", ad.adFormat},
                                                       {"af_creative_identifier", ad.creativeIdentifier}}});
}

}  // namespace

// Nothing here checks for an earlier subscription, so call it once.
void ReportAdRevenue() {
  for (const AdUnitType type : kPaidTypes) {
    AdEvents::WithAd& revenuePaid = Mediation::Instance().Events(type).revenuePaid;
    revenuePaid += AdRevenuePaidEvent;
    revenuePaid += AdRevenuePaidAppsFlyerEvent;
  }
}

}  // namespace Hometide::Wexa
