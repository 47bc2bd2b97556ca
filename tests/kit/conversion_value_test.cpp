/*
 * Checks the running totals of ad revenue, purchases and level events, and the whale events raised
 * from them. StartKit begins a new run, so totals read after a second start must come from
 * storage. The test server shows which requests were sent, and the recording Firebase holds the
 * event names.
 */
#include "engine/core/settings.h"
#include "gameconfig/postinit/v2/services/postinit.pb.h"
#include "kit/analytics/conversion_value_tracker.h"
#include "kit/analytics/wexa_analytics.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide::Wexa {
namespace {

class ConversionValue : public KitTest {
protected:
  static ConversionValueTracker& Tracker() { return ConversionValueTracker::Instance(); }
};

TEST_F(ConversionValue, TotalsOutliveTheRunAndAreSentOnlyWhenEnabled) {
  ServeConfig("game {}");
  StartKit();
  for (const LevelStatus status : {LevelStatus::Start, LevelStatus::Success, LevelStatus::Fail}) {
    WexaAnalytics::Instance().LogLevelEvent(1, status);
  }
  // Both amounts are exact in binary, so the sum can be compared with 0.75 directly. The app-open
  // share counts in the total but not in the rewarded part.
  Tracker().OnImpression(AdUnitType::Rewarded, 0.5f);
  Tracker().OnImpression(AdUnitType::AppOpen, 0.25f);
  Tracker().OnInAppPurchase(2, "NZD");

  StartKit(R"("remote_config": {"enable_cvt": "1"})");
  const ConversionTotals& totals = Tracker().Totals();
  EXPECT_EQ(std::tuple(totals.revenue, totals.rewardedRevenue, totals.rewardedImpressions,
                       totals.bannerImpressions),
            std::tuple(0.75f, 0.5f, 1, 0));
  EXPECT_EQ(std::pair(totals.iapRevenue, totals.iapCurrency), std::pair(2.0, std::string("NZD")));

  WexaAnalytics::Instance().LogLevelEvent(2, LevelStatus::Success);
  using Request = gameconfig::v2::postinit::services::GetConversionValueRequest;
  std::vector<Request> requests;
  ASSERT_TRUE(
      Await([&] { return !(requests = Server().AnsweredRequests<Request>("GetConversionValue")).empty(); }));
  // Three events in the first run and one in the second make 4. A request sent during the first
  // run would stand in front with a smaller count.
  EXPECT_EQ(requests.front().level_events(), 4);
  EXPECT_EQ(requests.front().successful_level_events(), 2);
}

TEST_F(ConversionValue, EachThresholdIsReportedOnceAndOnlyOnTheFirstDay) {
  StartKit();
  WexaGameConfig::Instance().CachedPomelThresholds = {
      {"10", "1.5"}, {"0.5", "1"}, {"20", "much"}, {"30", "5"}};
  const auto sent = [this] {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : firebase->events) {
      if (name.starts_with("ad_whale")) names.push_back(name);
    }
    return names;
  };
  Tracker().OnImpression(AdUnitType::Banner, 1);
  EXPECT_THAT(sent(), testing::IsEmpty());
  // The total goes from 1 to 1.5 and so meets the value of "10" exactly.
  Tracker().OnInAppPurchase(0.5, "USD");
  EXPECT_THAT(sent(), testing::ElementsAre("ad_whale_d0_pct_t1000"));

  Tracker().OnImpression(AdUnitType::Banner, 1);
  // A day later the total reaches 12.5, past the 5 of "30", yet no second event may follow.
  StayInBackground(86'400);
  Tracker().OnImpression(AdUnitType::Banner, 10);
  EXPECT_THAT(sent(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Hometide::Wexa
