/*
 * Logs levels, sessions and install-age events through the analytics facade and compares the
 * names, values and order of what reaches the fake backend. Creating the kit again stands for a
 * new launch: settings saved earlier remain, which is how the lasting user record and the lasting
 * group are checked. Simulated time moves in steps or in the background, so that level duration
 * and session length can be told apart from wall-clock time.
 */
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/foundation/constants.h"
#include "kit/hooks.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide::Wexa {
namespace {

using namespace testing;
using Parameter = Firebase::Parameter;

class Analytics : public KitTest {
protected:
  static WexaAnalytics& Facade() { return WexaAnalytics::Instance(); }

  // Removes the event as it reads it, so a later call sees only what was logged since. A name that
  // was never logged gives an empty list.
  std::vector<Parameter> TakeEvent(const std::string& name) {
    auto node = firebase->events.extract(name);
    return node ? node.mapped() : std::vector<Parameter>();
  }
};

TEST_F(Analytics, TheUserRecordLastsAndADamagedOneIsReplaced) {
  CreateKit();
  Facade().LogLevelEvent(1, LevelStatus::Success);
  std::string id = Facade().User().UserId;
  // The form of a random UUID: a 4 opens the third group and 8, 9, a or b the fourth.
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_THAT(
      Settings::GetString(Constants::AnalyticsData),
      HasSubstr(
          R"("amount_session":1,"PlayCount":1,"Progress":1,"SuccessfulLevels":1,"advertising_id":null)"));
  CreateKit();
  EXPECT_FALSE(Facade().IsFirstSession());
  EXPECT_EQ(Facade().User().UserId, id);
  EXPECT_EQ(Facade().User().AmountSession, 2);

  // Covers a truncated text, a null, an object with no fields and a field of the wrong type. Each
  // must yield a fresh id that is saved straight away.
  for (const char* damaged : {"{", "null", "{}", R"({"user_id": "a", "PlayCount": "x"})"}) {
    Settings::SetString(Constants::AnalyticsData, damaged);
    CreateKit();
    ExpectError("LoadUserData");
    EXPECT_THAT(Facade().User().UserId, AllOf(SizeIs(36), Ne(id))) << damaged;
    id = Facade().User().UserId;
    EXPECT_THAT(Settings::GetString(Constants::AnalyticsData), HasSubstr(id));
  }
}

TEST_F(Analytics, AWinLastsFromItsStartOrAsLongAsTheGameSays) {
  CreateKit();
  // No start was logged for this level, so the 12.5 given by the caller is used as it stands.
  Facade().LogLevelEvent(3, "7", LevelStatus::Success, 12.5, {{"n", 5}, {"f", 0.25f}, {"b", true}});
  EXPECT_THAT(TakeEvent("level_event"),
              ElementsAre(Parameter{"progress", 3}, Parameter{"level", "7"}, Parameter{"status", 1},
                          Parameter{"duration", 12.5}, Parameter{"n", 5}, Parameter{"f", 0.25},
                          Parameter{"b", "True"}));

  Facade().LogLevelEvent(8, LevelStatus::Start);
  RunSeconds(4);
  StayInBackground(60);
  firebase->events.clear();
  // Here a start was logged, so the measured 4 seconds win over the 99 passed in, and the minute
  // in the background is left out.
  Facade().LogLevelEvent(4, 8, LevelStatus::Success, 99);
  EXPECT_THAT(TakeEvent("level_event").at(3).value, VariantWith<double>(DoubleNear(4, 0.01)));
}

TEST_F(Analytics, AnEventHoldsEachKeyOnceInOrder) {
  CreateKit();
  // The extra level of 9 loses to the event's own 7, and 0.00001 is written in exponent form.
  EXPECT_THAT(LevelEvent(3, "7", LevelStatus::Fail, 12.5f, {{"level", 9}, {"tiny", 0.00001}}).EventData,
              ElementsAre(Pair("level", "7"), Pair("progress", "3"), Pair("duration", "12.5"),
                          Pair("status", "0"), Pair("play_count", "0"), Pair("tiny", "1E-05")));
}

TEST_F(Analytics, TheAbGroupIsTheConnectivityAtItsFirstUse) {
  CreateKit();
  // Without answers the group is undecided at 0.9 seconds and settled as offline by 1.2, after
  // four pings.
  network->answers = false;
  Facade().LogAbGroup();
  RunSeconds(0.9f);
  EXPECT_THAT(firebase->events, IsEmpty());
  RunSeconds(0.3f);
  EXPECT_EQ(network->pings, 4);
  EXPECT_THAT(TakeEvent("ab_group"),
              ElementsAre(Parameter{"action", "add"}, Parameter{"ab_group_name", "internet_off"}));

  CreateKit();
  Facade().LogLevelFinishStatistics(1, "Dart", 2, "easy", 0, "main", "win", 14, 3);
  const auto finish = TakeEvent("level_finish");
  ASSERT_THAT(finish, SizeIs(10));
  EXPECT_EQ(finish[8], (Parameter{"continue", 3}));
  // A new launch keeps the stored group and appends it as the last parameter.
  EXPECT_EQ(finish[9], (Parameter{"ab_group", "internet_off"}));
}

TEST_F(Analytics, OnlyHalfAnHourInTheForegroundSwitchesTheSession) {
  CreateKit();
  int changes = 0;
  Hooks::Instance().sessionChanged += [&] { ++changes; };
  const int64_t first = Facade().GetSessionId();
  StayInBackground(7200);
  // The two hours away do not count: 1790 + 6 = 1796 seconds keep the session, and ten more pass
  // 1800.
  App().Step(1790);
  RunSeconds(6);
  EXPECT_EQ(Facade().GetSessionId(), first);
  RunSeconds(10);
  EXPECT_GT(Facade().GetSessionId(), first);
  EXPECT_EQ(Facade().User().AmountSession, 2);

  App().Step(1800);
  App().SetPaused(true);
  EXPECT_EQ(Facade().User().AmountSession, 3);
  EXPECT_EQ(changes, 1) << "A switch on the way to the background is not announced.";
}

TEST_F(Analytics, AFrameOfNoLengthGivesNoFrameRate) {
  CreateKit();
  RunSeconds(9);
  // Frames now last zero game time; dividing by that would spoil the average, which has to stay at
  // 60.
  Time::SetScale(0);
  RunSeconds(9);
  EXPECT_NEAR(SampledEventParameters::Instance().AvgFps, 60, 0.1f);
}

TEST_F(Analytics, InstallDateEventsAreLoggedOnceForTheSpansStillAhead) {
  CreateKit();
  App().Step(2.5f * 86'400);
  // 9 is not a listed level and the second 10 is a repeat, so only one call logs anything. At 2.5
  // days the spans of 3 and 7 days are still open.
  for (const int progress : {9, 10, 10})
    Facade().LogInstallDateRelatedEvents("level", std::array{10, 20}, progress);
  EXPECT_THAT(firebase->events, ElementsAre(testing::Key("level10_d3"), testing::Key("level10_d7")));
}

}  // namespace
}  // namespace Hometide::Wexa
