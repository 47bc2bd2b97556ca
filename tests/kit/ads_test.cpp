/*
 * Drives the ads facade against a fake mediation, network and analytics backend, and checks what
 * was shown, what was reported and that callers hear back. A test starts the kit with a fragment
 * of remote settings, asks for ads through the fixture's helpers and lets simulated seconds pass
 * while they play. Some tests start the kit several times on purpose, because session counts,
 * install age and VIP status must carry over from one start to the next.
 */
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/wexa_app_open_screen.h"
#include "kit/foundation/constants.h"
#include "kit/wexa.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide::Wexa {
namespace {

using namespace testing;

// A bare list of JSON members without braces, so that a test can append settings of its own after
// a comma.
const std::string kNoWaiting = R"("wexa_interstitial_interval_seconds": "0", "wexa_rewarded_grace": "0")";

class Ads : public KitTest {
protected:
  static WexaAds& Facade() { return WexaAds::Instance(); }

  /// Asks for an interstitial, sees it to its end, and returns the placement of what was shown, if anything.
  std::string Request() {
    mediation->placements.clear();
    // The counter is shared with the callback, so a call that arrives after this function has
    // returned still writes to live memory.
    const auto calls = std::make_shared<int>(0);
    Facade().ShowInterstitial([calls] { ++*calls; }, "inter");
    RunSeconds(3.5f);
    // Holds whether or not an ad was shown, so every use of this helper also checks that the
    // caller is released exactly once.
    EXPECT_EQ(*calls, 1);
    return mediation->placements.empty() ? "" : mediation->placements.front();
  }

  std::string RequestAfter(LevelStatus status) {
    // The level result is logged first because the rules on losses and wins look at the latest one
    // when the ad is requested.
    WexaAnalytics::Instance().LogLevelEvent(1, status);
    return Request();
  }

  void RequestRewarded() {
    Facade().ShowRewardedVideo([this](bool earned) { rewards.push_back(earned); }, "retry");
  }

  std::vector<bool> rewards;
};

TEST_F(Ads, AsShippedARewardedAdWorksAndNothingPilesUp) {
  StartKit();
  RequestRewarded();
  RunSeconds(4);
  EXPECT_THAT(rewards, ElementsAre(true));
  EXPECT_THAT(firebase->Texts("video_ads_watch", "result"), ElementsAre("watched"));
  EXPECT_EQ(firebase->events.count("ad_impression"), 1u);
  EXPECT_TRUE(Facade().IsRewardedLoaded(false));

  // Compared again after ten idle minutes and one refused interstitial, to show that neither adds
  // to the log.
  const int lines = LoggedCount("");
  RunSeconds(600);
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(LoggedCount(""), lines);
  EXPECT_FALSE(Settings::Has(Constants::EventDatagRPC));
}

TEST_F(Ads, ARewardedAdGivesNothingWhenClosedEarlyTooSoonFailedOrDestroyed) {
  StartKit();
  RequestRewarded();
  RunSeconds(1);
  TapButton("Close");
  RunSeconds(3);
  RequestRewarded();  // Still cooling down; this must not move the cooldown.
  RunSeconds(1.2f);
  // The refused request never reached the mediation; only the first one did.
  EXPECT_THAT(mediation->placements, SizeIs(1));

  mediation->failsShows = true;
  // Accepted 4.2 seconds after the close, though only 1.2 after the refusal. Had the refusal
  // restarted the cooldown, this request would be turned away and no failed result would be
  // reported.
  RequestRewarded();
  RunSeconds(6);
  mediation->failsShows = false;
  RequestRewarded();
  RunSeconds(1);
  EXPECT_TRUE(Facade().IsRewardedShowing());
  // Destroyed while showing, the ad must still answer its caller with false, and so must the next
  // request, which finds no unit. Neither adds a watch result, so five answers stand against two
  // reports.
  Facade().DestroyRewarded();
  RunSeconds(6);
  RequestRewarded();
  RunFrames(2);
  EXPECT_THAT(rewards, ElementsAre(false, false, false, false, false));
  EXPECT_THAT(firebase->Texts("video_ads_watch", "result"), ElementsAre("canceled", "failed"));
}

TEST_F(Ads, ARewardedAdThatIsNotLoadedIsReportedUnavailableBeforeTheMissedChance) {
  StartKit(R"("ads": {"rewarded": false})");
  Settings::SetString("UserABGroup", "internet_on");  // So that the events go out as they are sent.
  // Drops what the start itself sent, so that the order below comes from this request alone.
  firebase->names.clear();
  RequestRewarded();
  RunFrames(4);
  EXPECT_THAT(rewards, ElementsAre(false));
  std::vector<std::string> reports = firebase->names;
  std::erase_if(reports, [](const std::string& name) {
    return name != "video_ads_available" && name != "missed_opportunity";
  });
  EXPECT_THAT(reports, ElementsAre("video_ads_available", "missed_opportunity"));
}

TEST_F(Ads, AnInterstitialCallsBackOnceOnEveryPath) {
  CreateKit();
  EXPECT_EQ(Request(), "") << "no unit yet";

  StartWithAds(kNoWaiting);
  EXPECT_EQ(Request(), "inter");
  // An ad that is already loaded can be shown offline; only the connection value in its start
  // event changes, from 1 to 0.
  network->reachability = Reachability::NotReachable;
  EXPECT_EQ(Request(), "inter");
  mediation->failsShows = true;
  EXPECT_EQ(Request(), "inter");
  EXPECT_THAT(firebase->Texts("video_ads_watch", "result"), ElementsAre("watched", "watched", "failed"));
  EXPECT_THAT(firebase->Texts("video_ads_started", "connection"), ElementsAre("1", "0", "0"));

  StartWithAds(kNoWaiting);
  // The callback tears down the very unit that is calling it, so that unit must not depend on its
  // own state afterwards.
  Facade().ShowInterstitial(SetVIPUser, "inter");  // Destroys the unit from inside its own callback.
  RunSeconds(4);
  EXPECT_FALSE(Facade().IsInterstitialAvailable());
}

TEST_F(Ads, AnInterstitialCallsBackWhenItsUnitIsDestroyedOrASettingIsNoNumber) {
  StartWithAds(
      R"("wexa_interstitial_interval_seconds": "soon", "wexa_rewarded_grace": "0", "rate_us_show_level": "x")");
  // An interval that cannot be read as a number must not block the ad; the problem is logged
  // instead.
  EXPECT_EQ(Request(), "inter");
  ExpectError("is not a valid number");

  StartWithAds(kNoWaiting);
  // Removes the unit one second after the request, while Request is still waiting out its 3.5
  // seconds; the single callback it insists on has to come all the same.
  RunRoutine(nullptr, AsRoutine([]() -> Routine {
               co_await Wait(1);
               SetVIPUser();
             }));
  EXPECT_EQ(Request(), "inter");
  // VIP status ends interstitials but leaves rewarded ads available.
  EXPECT_TRUE(Facade().IsRewardedLoaded(false));

  StartWithAds();
  EXPECT_THAT(mediation->loadTimes, IsEmpty()) << "A VIP's later runs start no ads at all.";
}

TEST_F(Ads, PacingKeepsTheIntervalAndTheGraceAfterAReward) {
  StartWithAds();
  RunSeconds(27);
  // Refused at 27 seconds. Waiting inside Request takes the clock to 30.5, past the 30 second
  // interval, so the same call then succeeds.
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(Request(), "inter");
  RunSeconds(27);
  // The 3.5 seconds spent in Request and these 27 make 30.5 since the ad was asked for, yet it is
  // refused, so the interval cannot be counted from the request.
  EXPECT_EQ(Request(), "");
  RequestRewarded();
  RunSeconds(5);
  // The interval alone would be over by now; it is the rewarded ad just watched that holds this
  // one back, for a few seconds only.
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(Request(), "inter");
}

TEST_F(Ads, TheIntervalFollowsItsList) {
  const std::string bySession =
      R"("ad_interval_config_id": "2", "ad_interval_sessions_config": "[60, 45, 20]")";
  const std::string byDay = R"("ad_interval_config_id": "1", "ad_interval_days_config": )";
  // Successive runs count as successive sessions, so the session list is read entry by entry and
  // its last value, 20, repeats. The day list is first used in the fifth run, 4 * 25 = 100 hours
  // on, which is four whole days and index 4, hence 5. An empty list, a fraction or an unknown id
  // falls back to 30.
  const std::pair<std::string, int> runs[] = {
      {bySession, 60},
      {bySession, 45},
      {bySession, 20},
      {bySession, 20},
      {byDay + R"("[9, 8, 7, 6, 5, 4]")", 5},
      {byDay + R"("[]")", 30},
      {byDay + R"("[1.5]")", 30},
      {R"("ad_interval_config_id": "3", "ad_interval_ads_config": "[11, 12]")", 11},
      {R"("ad_interval_config_id": "7")", 30}};
  config.startUnixMs = Time::UnixMs();
  for (const auto& [settings, interval] : runs) {
    StartWithAds(settings);
    EXPECT_EQ(AdConditions::GetCurrentAdInterval(), interval) << settings;
    config.startUnixMs += 25 * 3'600'000;
  }
}

TEST_F(Ads, TheLoseListSkipsAndAWinRewindsIt) {
  using enum LevelStatus;
  StartWithAds(kNoWaiting + R"(, "lose_inter_config": "[1, 0]")");
  // The two losses after the win repeat the results of the first two, shown and then skipped,
  // which is the list starting over.
  const std::pair<LevelStatus, const char*> levels[] = {{Fail, "inter"},    {Fail, ""},      {Fail, "inter"},
                                                        {Success, "inter"}, {Fail, "inter"}, {Fail, ""}};
  for (const auto& [status, shown] : levels) EXPECT_EQ(RequestAfter(status), shown);
}

TEST_F(Ads, ARewardedAdReplacesEveryThirdInterstitialButOnlyAfterAWin) {
  using enum LevelStatus;
  StartWithAds(kNoWaiting + R"(, "rewarded_inter_config": "[2]")");
  // Two interstitials make the third due for replacement, but it follows a loss and stays an
  // ordinary one. The replacement waits for the next win, and the count then begins again.
  const std::pair<LevelStatus, const char*> levels[] = {{Success, "inter"},
                                                        {Success, "inter"},
                                                        {Fail, "inter"},
                                                        {Success, "sdk_interstitial"},
                                                        {Success, "inter"}};
  for (const auto& [status, shown] : levels) EXPECT_EQ(RequestAfter(status), shown);
}

TEST_F(Ads, LoadsFollowTheHeaderBidAndBackOffLogarithmically) {
  StartKit(R"("header_bidding": {"app_id": "app"})");
  EXPECT_THAT(mediation->extras, ElementsAre("amazon_ad_error", "amazon_ad_error", "amazon_ad_error"));
  RunSeconds(4);
  const std::vector<float>& times = mediation->loadTimes[AdUnitType::Interstitial];
  // The waits are ln 2, ln 3 and ln 4, together about 3.2 seconds. The next, ln 5, would end near
  // 4.8, so exactly four loads fit into four seconds.
  ASSERT_THAT(times, SizeIs(4));
  for (int failures = 1; failures < 4; ++failures) {
    EXPECT_NEAR(times[failures] - times[failures - 1], std::log(failures + 1), 3 * kFrame);
  }
}

TEST_F(Ads, AnEarlyBannerRequestIsKeptAndTheLastCallbackWins) {
  std::vector<float> heights;
  beforeKit = [&] {
    // Fails the test if it is ever called: the second request has to replace this callback, not
    // join it.
    Facade().ShowBanner([](float) { FAIL(); });
    Facade().ShowBanner([&](float height) { heights.push_back(height); });
  };
  StartWithAds();
  EXPECT_THAT(heights, ElementsAre(50));
  EXPECT_TRUE(FindObject("PlaceholderBanner"));
  SetVIPUser();
  RunFrames();
  EXPECT_FALSE(FindObject("PlaceholderBanner"));
}

TEST_F(Ads, TheAppOpenAdNeedsALongEnoughAbsenceAndAlwaysTakesItsScreenDown) {
  StartWithAds(R"("enable_app_open_ads": "1", "app_open_ads_background_wait": "30")");
  const WexaAppOpenScreen& screen = WexaAppOpenScreen::Instance();
  // Together with the 31.1 below, this fits a comparison in whole seconds that must exceed 30.
  StayInBackground(30.9f);
  EXPECT_FALSE(screen.IsShowing());

  StayInBackground(31.1f);
  RunSeconds(1.9f);
  EXPECT_TRUE(screen.IsShowing());
  // The screen comes up before the ad is requested, so for a moment it stands alone.
  EXPECT_THAT(mediation->placements, IsEmpty());
  RunSeconds(4);
  EXPECT_THAT(mediation->placements, ElementsAre("app_open"));
  EXPECT_FALSE(screen.IsShowing());

  // Back to a paused game (a console game's start screen, the consent window): the screen ends all the same.
  Time::SetScale(0);
  StayInBackground(40);
  RunSeconds(1.9f);
  EXPECT_TRUE(screen.IsShowing());
  RunSeconds(4);
  EXPECT_THAT(mediation->placements, ElementsAre("app_open", "app_open"));
  EXPECT_FALSE(screen.IsShowing());
  Time::SetScale(1);

  StayInBackground(40);
  // With its unit gone before the ad could start, the screen must still be taken down, here within
  // two frames.
  Facade().DestroyIntersitital();
  RunFrames(2);
  EXPECT_FALSE(screen.IsShowing());
}

TEST_F(Ads, TheAppOpenUnitCallsBackLoadedOrNot) {
  StartWithAds(kNoWaiting);
  int calls = 0;
  Facade().UpdateAOAdUnit("open");
  Facade().ShowAO([&] { ++calls; });
  // Nothing is loaded yet, so the callback comes at once, before ShowAO returns.
  EXPECT_EQ(calls, 1);
  RunFrames(2);
  // The loaded ad has to finish and call back even though game time stands still.
  Time::SetScale(0);
  Facade().ShowAO([&] { ++calls; });
  EXPECT_TRUE(WexaAppOpenScreen::Instance().IsShowing());
  RunSeconds(6);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(WexaAppOpenScreen::Instance().IsShowing());
  Time::SetScale(1);
}

}  // namespace
}  // namespace Hometide::Wexa
