/*
 * Runs the kit against a local gRPC server and checks the calls it makes, their contents and
 * deadlines, and what is kept when they fail. Events are held in Settings under one key until the
 * server has taken them, and tests watch that key to learn of delivery. StartKit begins another
 * run on the same data folder, so stored events, marks and consent carry over. The server's mood
 * decides whether it answers, fails, sends rubbish or stays silent.
 */
#include "analytics/analytics.pb.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/config/game_config_grpc_client.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/json.h"
#include "kit/foundation/log.h"
#include "kit/tracker/event_json.h"
#include "kit/tracker/wexa_grpc.h"
#include "kit/wexa.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide::Wexa {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Mood = TestServer::Mood;
using WallClock = std::chrono::steady_clock;

class PublisherServices : public KitTest {
protected:
  // Serving an answer also creates the server, which must exist before CreateKit writes the
  // service addresses.
  PublisherServices() { ServeConfig("game {}"); }

  static WexaGameConfig& Config() { return WexaGameConfig::Instance(); }

  // A missing key reads as an empty array and so counts as 0 events.
  static size_t StoredEvents() {
    return Json::parse(Settings::GetString(Constants::EventDatagRPC, "[]")).size();
  }

  // The key disappears once the buffer is empty. It is also absent before anything has been
  // stored, so this says something only after an event was logged.
  bool AwaitDelivery() {
    return Await([] { return !Settings::Has(Constants::EventDatagRPC); });
  }

  // An event may travel alone or in a batch, so both kinds of request are gathered. Singles come
  // first, so the result is not in sending order. An empty type keeps all events.
  std::vector<analyticspb::Event> Delivered(const std::string& type = "") {
    auto events = Server().AnsweredRequests<analyticspb::Event>("Track");
    for (const auto& batch : Server().AnsweredRequests<analyticspb::Events>("TrackAll")) {
      events.insert(events.end(), batch.events().begin(), batch.events().end());
    }
    std::erase_if(events, [&](const auto& event) { return !type.empty() && event.type() != type; });
    return events;
  }

  /// As the game ends a won level: the ad first, and the report from its callback.
  void WinLevel(int level) {
    bool done = false;
    WexaAds::Instance().ShowInterstitial([&] { done = true; }, "ad_on_level_finish");
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    WexaAnalytics::Instance().LogLevelEvent(level, std::to_string(level), LevelStatus::Success, 12.5,
                                            {{"reason", "win"}});
  }
};

TEST_F(PublisherServices, AFirstRunThroughTwoLevelsMakesItsCalls) {
  ServeConfig(R"(game { values { key: "interstitial_interval_seconds" value: "0" }
                        values { key: "rewarded_grace_seconds" value: "0" } })");
  // The answer is set as serialized bytes: a field tag, the length 2 and the text.
  Server().SetAnswer("FindMe", "\x0A\x02NZ");
  StartKit(R"("ads": {"interstitial": true})");
  WinLevel(1);
  WinLevel(2);
  ASSERT_TRUE(AwaitDelivery());
  ASSERT_TRUE(Await([&] { return Config().UserCountryCode == "NZ" && !Server().Calls("PostInit").empty(); }));
  EXPECT_THAT(mediation->placements, SizeIs(2)) << "The default pacing would allow none this early.";

  const std::pair<const char*, float> deadlines[] = {
      {"/gameconfig.v6.config.services.ConfigService/Get", 7},
      {"/gameconfig.v1.country.services.CountryService/FindMe", 5},
      {"/gameconfig.v2.postinit.services.PostInitService/PostInit", 10},
      {"/analyticspb.Tracker/Track", 10}};
  for (const auto& [path, seconds] : deadlines) {
    const std::string rpc = std::strrchr(path, '/') + 1;
    const auto calls = Server().Calls(rpc);
    // One Track call for each delivered event also proves that none went in a batch, since
    // Delivered counts those as well.
    ASSERT_EQ(calls.size(), rpc == "Track" ? Delivered().size() : 1) << rpc;
    EXPECT_EQ(calls[0].path, path);
    // The server sees the time left, not the time set, so a margin is needed. For Get the 7
    // seconds may arrive as anything between 5.1 and 7.2.
    EXPECT_THAT(calls[0].deadlineSeconds, Optional(AllOf(Gt(seconds - 1.9f), Lt(seconds + 0.2f)))) << rpc;
  }

  const UserData& user = WexaAnalytics::Instance().User();
  const auto fetch = Server().AnsweredRequests<ConfigApi::GetConfigRequest>("Get").at(0);
  EXPECT_EQ(fetch.user_id(), user.UserId);
  EXPECT_EQ(fetch.sdk_version(), "6.0.0");
  EXPECT_EQ(fetch.free_diskpace(), "-1");
  EXPECT_EQ(fetch.advertising_id(), kZeroAdvertisingId);
  EXPECT_TRUE(fetch.eligible_for_stepback_sampling());
  const auto report = Server().AnsweredRequests<PostInitApi::PostInitRequest>("PostInit").at(0);
  EXPECT_EQ(report.user_id(), user.UserId);
  EXPECT_EQ(report.first_event_timestamp(), user.FirstTouchTimestamp);

  std::map<std::string, int> counts;
  for (const auto& event : Delivered()) {
    ++counts[event.type()];
    EXPECT_EQ(event.userid(), user.UserId);
    EXPECT_EQ(event.userproperties().size(), 17u);
    EXPECT_EQ(event.device().deviceid(), fetch.device_id());
    if (event.type() != "level_event") continue;
    // The play count runs across levels: winning level 1 and then level 2 gives 1 and 2, the same
    // as the level numbers.
    EXPECT_EQ(event.eventdata().at("play_count"), event.eventdata().at("level"));
    EXPECT_EQ(event.eventdata().at("duration"), "12.5");
    EXPECT_EQ(event.eventdata().at("reason"), "win");
  }
  // The map is sorted by name and ElementsAre wants a full match, so the pairs stand in
  // alphabetical order and an unexpected event type fails the test.
  EXPECT_THAT(counts,
              ElementsAre(Pair("ad_load", Ge(3)), Pair("first_open", 1), Pair("interstitial_impression", 2),
                          Pair("level_event", 2), Pair("session_start", 1)));
}

TEST_F(PublisherServices, TheAnswersBlocksAreKeptAndSamplingMarksTheNextFetch) {
  ServeConfig(R"(game { values { key: "stepback_banner_lat_restricted_networks" value: '["a"]' }
                        values { key: "force_log_level" value: "1" } values { key: "log_level" value: "2" } }
                 stepback { banner_cpm_thresholds { stepback: 3 cpm: "1.25" } banner_cpm_thresholds {} sampled: true }
                 optin { id: "test" } gdpr { needs_consent: true } thresholds { percentile: "10" value: "1.5" })");
  StartKit();
  const StepbackConfig floors = Config().CachedStepbackConfig.value();
  // A threshold block without fields is kept as zeros, not dropped.
  EXPECT_THAT(floors.BannerCPMThresholds, ElementsAre(FieldsAre(1.25, 3), FieldsAre(0, 0)));
  EXPECT_THAT(floors.BannerLatRestrictedNetworks, ElementsAre("a"));
  EXPECT_THAT(Config().CachedPomelThresholds, ElementsAre(FieldsAre("10", "1.5")));
  EXPECT_EQ(Config().CachedOptinConfig->id(), "test");
  EXPECT_TRUE(Config().CachedGDPRConsentResponse->needs_consent());

  StartKit();
  EXPECT_EQ(LoggedCount("[INFO]Wexa/Init: <--"), 1) << "The forced level holds from the next start on.";
  // The first answer's sampled flag leaves a mark. The second fetch therefore sends 99 and is not
  // eligible for sampling, while in this third run the id comes from the remote config's "sb".
  StartKit(R"("remote_config": {"sb": "12"})");
  const auto fetches = Server().AnsweredRequests<ConfigApi::GetConfigRequest>("Get");
  EXPECT_EQ(fetches.at(1).stepback_config_id(), 99);
  EXPECT_FALSE(fetches.at(1).eligible_for_stepback_sampling());
  EXPECT_EQ(fetches.at(2).stepback_config_id(), 12);
  EXPECT_FALSE(Settings::Has(Constants::WasStepbackSamplingUser)) << "The third session clears the mark.";
}

TEST_F(PublisherServices, TheValuesOfEveryAnswerAreKeptAndLoggedTogether) {
  ServeConfig(R"(game { values { key: "a" value: "1" } values { key: "b" value: "1" } })");
  StartKit();
  // This has to follow StartKit, because a restart puts the log level back.
  Log::SetLogLevel(LogLevel::Debug);
  ServeConfig(R"(game { values { key: "b" value: "2" } })");
  Config().Fetch();
  ASSERT_TRUE(
      Await([this] { return Server().AnsweredRequests<ConfigApi::GetConfigRequest>("Get").size() == 2; }));
  // The answer reaches the main loop some frames after the server has sent it, later on a busy machine.
  const std::string merged = R"(OnGetGameConfigSuccess: {"a":"1","b":"2"})";
  ASSERT_TRUE(Await([&] { return LoggedCount(merged) > 0; }));
  // The extra frames give a second, unwanted log line time to appear before the count is checked.
  RunFrames(4);
  EXPECT_EQ(Config().GetRemoteData().at("a"), "1");
  EXPECT_EQ(LoggedCount(merged), 1);
}

TEST_F(PublisherServices, AFloorThatIsNoNumberDropsTheWholeBlock) {
  ServeConfig(
      R"(game {} stepback { banner_cpm_thresholds { cpm: "1" } rewarded_cpm_thresholds { cpm: "high" } sampled: true })");
  StartKit();
  // The banner floor "1" is valid by itself, but the rewarded "high" empties the whole block and
  // the sampled flag leaves no mark.
  EXPECT_THAT(Config().CachedStepbackConfig.value().BannerCPMThresholds, IsEmpty());
  EXPECT_FALSE(Settings::Has(Constants::WasStepbackSamplingUser));
}

TEST_F(PublisherServices, TheFetchedEventIsRaisedOnceWhateverGoesWrong) {
  for (const char* answer : {"game {}", "thresholds {}"}) {
    int raised = 0;
    // The subscribers must be in place before the kit starts, as the event is raised during
    // StartKit. The throwing one comes first to show that the next is still called.
    beforeKit = [&] {
      Config().GameConfigFetched += [] { throw std::runtime_error("a subscriber's slip"); };
      Config().GameConfigFetched += [&] { ++raised; };
    };
    ServeConfig(answer);
    StartKit();
    ExpectError("a subscriber's slip");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(WexaAds::Instance().IsRewardedLoaded(false));
  }
  EXPECT_THAT(Config().CachedPomelThresholds, IsEmpty()) << "An answer without its game block is a failure.";
  // The length is given because the text holds zero bytes; without it the string would end at the
  // first one.
  EXPECT_EQ(Config().CachedOptinConfig->SerializeAsString(), std::string("\x12\0\x1A\0", 4));
}

TEST_F(PublisherServices, ConsentCurrencyAndConversionValueReachTheirServices) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and would
  // swallow the 2 of "2.5".
  Server().SetAnswer("Convert",
                     "\x0A\x03"
                     "2.5");
  StartKit(R"("remote_config": {"enable_cvt": "1"})");
  double dollars = 0;
  Config().ConvertCurrency("EUR", 2.25, [&](double converted) { dollars = converted; });
  Config().GDPRSetConsent(true);
  Config().GetAndSetConversionValue({.levelEvents = 5});
  // The three calls are independent and may finish in any order, so the wait covers them all.
  ASSERT_TRUE(Await([&] {
    return dollars == 2.5 && !Server().Calls("GiveConsent").empty() &&
           !Server().Calls("GetConversionValue").empty();
  }));
  EXPECT_EQ(Server().AnsweredRequests<ExchangeApi::ConvertRequest>("Convert").at(0).revenue(), "2.25");
  EXPECT_TRUE(Server().AnsweredRequests<GdprApi::GiveConsentRequest>("GiveConsent").at(0).ads_consent());
  // Consent is sent without a deadline, unlike the calls timed in the first test.
  EXPECT_EQ(Server().Calls("GiveConsent").at(0).deadlineSeconds, std::nullopt);
  EXPECT_EQ(Server()
                .AnsweredRequests<PostInitApi::GetConversionValueRequest>("GetConversionValue")
                .at(0)
                .level_events(),
            5);
}

TEST_F(PublisherServices, AConsentAnswerIsSentAgainAtEachStartUntilTheServiceTakesIt) {
  const auto consents = [this] {
    return Server().AnsweredRequests<GdprApi::GiveConsentRequest>("GiveConsent");
  };
  Server().SetMood(Mood::Failing);
  StartKit();
  Config().GDPRSetConsent(true);
  Config().GDPRSetConsent(false);
  ASSERT_TRUE(Await([this] { return Server().Calls("GiveConsent").size() == 2; }));
  // The server counts a call before the game has heard the outcome; this second lets the failure
  // reach the main loop before the restart.
  RunSeconds(1);
  StartKit();
  ASSERT_TRUE(Await([this] { return Server().Calls("GiveConsent").size() == 3; }));
  RunSeconds(1);

  Server().SetMood(Mood::Answering);
  StartKit();
  ASSERT_TRUE(Await([&] { return consents().size() == 1; }));
  // Of the two answers given, true and then false, the later one is what gets sent again.
  EXPECT_FALSE(consents().at(0).ads_consent());
  RunSeconds(1);
  StartKit();
  RunSeconds(3);
  // Two failed calls, one failed repeat and one accepted repeat make 4. The last start adds none,
  // since the accepted answer is no longer pending.
  EXPECT_EQ(Server().Calls("GiveConsent").size(), 4u);
}

TEST_F(PublisherServices, PlayGoesOnWithABadServerAndNothingIsLost) {
  // This is a fresh certificate unrelated to the server's own, so a client trusting only this one
  // must refuse the connection.
  WriteFile(dataFolder.Path() / "other.pem", Certificate().pem);
  const std::pair<Mood, const char*> troubles[] = {
      {Mood::Failing, ""},
      {Mood::Rubbish, ""},
      {Mood::Answering, R"("root_certificates": "other.pem")"},
      {Mood::Answering, R"("root_certificates": "missing.pem")"}};
  for (const auto& [mood, services] : troubles) {
    Server().SetMood(mood);
    StartKit(services);
    WinLevel(1);
    // Await is used for the ten seconds because it also sleeps between frames, which gives the
    // real network threads time to answer or fail.
    const float until = Time::RealNow() + 10;
    ASSERT_TRUE(Await([&] { return Time::RealNow() > until; }));
    EXPECT_TRUE(WexaAds::Instance().IsRewardedLoaded(false));
    EXPECT_THAT(Delivered(), IsEmpty()) << services;
  }
  Server().SetMood(Mood::Answering);
  StartKit();
  ASSERT_TRUE(AwaitDelivery());
  // Each of the four troubled runs won one level, and all four reports arrive once the server
  // answers.
  EXPECT_THAT(Delivered("level_event"), SizeIs(std::size(troubles)));
}

TEST_F(PublisherServices, NoFrameWaitsForASilentServerAndQuittingCancelsItsCalls) {
  StartKit();
  ASSERT_TRUE(AwaitDelivery());
  Server().SetMood(Mood::Silent);
  // Deliveries from the start are already counted here, so a higher number later proves that a new
  // call is in flight.
  const size_t tracked = Server().Calls("Track").size();

  // Were anything to wait for these calls it would take five seconds at the least, or for ever.
  auto start = WallClock::now();
  Config().Fetch();
  Config().GDPRSetConsent(false);
  WinLevel(1);
  ASSERT_TRUE(Await(
      [&] { return Server().Calls("Track").size() > tracked && !Server().Calls("GiveConsent").empty(); }));
  // These are simulated seconds and pass quickly, so the real clock checked next shows whether a
  // frame was blocked.
  RunSeconds(20);
  EXPECT_LT(WallClock::now() - start, 4s);

  start = WallClock::now();
  Restart();
  EXPECT_LT(WallClock::now() - start, 1s);
  // The default pacing holds back the ad in WinLevel, so the level report is the one event left
  // undelivered.
  EXPECT_EQ(StoredEvents(), 1u);
}

TEST_F(PublisherServices, EventsAndTheReportWaitForAServerThatComesBack) {
  Server().Stop();
  StartKit();
  WinLevel(1);
  RunSeconds(10);
  const size_t made = StoredEvents();
  EXPECT_GE(made, 4u);

  Server().Start();
  ASSERT_TRUE(AwaitDelivery());
  // An equal count means that the retries neither lost an event nor sent one twice.
  EXPECT_THAT(Delivered(), SizeIs(made));
  EXPECT_TRUE(Await([&] { return Server().Calls("PostInit").size() == 1; }));
}

TEST_F(PublisherServices, EventsOutliveKillsWhileWaitingOfflineOrRetrying) {
  // A killed process leaves its files as they are at that moment, with nothing saved on the way out.
  std::list<TemporaryFolder> folders;
  // The next run starts from the copy, so it finds just what was on disk at this moment. The copy
  // is not recursive and takes the files directly in the folder. The list keeps the earlier
  // folders alive and at fixed addresses.
  const auto kill = [&] {
    std::filesystem::copy(config.dataFolder, folders.emplace_back().Path());
    config.dataFolder = folders.back().Path();
  };
  Server().SetMood(Mood::Failing);
  CreateKit();
  WexaAnalytics::Instance().LogGenericEvent("waiting");
  network->reachability = Reachability::NotReachable;
  WexaAnalytics::Instance().LogGenericEvent("offline");
  kill();

  StartKit();
  WexaAnalytics::Instance().LogGenericEvent("retrying");
  ASSERT_TRUE(Await([&] { return !Server().Calls("TrackAll").empty(); }));
  kill();
  // The old run must end before the server answers again, or it could deliver the same events as
  // the run that follows.
  EndRun();

  Server().Stop();
  Server().SetMood(Mood::Answering);
  Server().Start();
  StartKit();
  ASSERT_TRUE(AwaitDelivery());
  for (const char* type : {"first_open", "waiting", "offline", "retrying"})
    EXPECT_THAT(Delivered(type), SizeIs(1)) << type;
  // There were three runs; the first counts although it was killed before Init was called.
  EXPECT_THAT(Delivered("session_start"), SizeIs(3));
  // The folders are local to this test and are deleted before the fixture is torn down, so the run
  // using the last one has to end here.
  EndRun();
}

TEST_F(PublisherServices, ALongBufferGoesInBatchesWithoutItsDamagedEntries) {
  CreateKit();
  // The first three entries are damaged in different ways: a foreign type, an event without its
  // fields and a bare number.
  std::string buffer = R"([{"$type": "System.Process", "event_id": "x"}, {"$type": "LevelEvent"}, 7)";
  for (int i = 0; i < 1100; ++i) buffer += "," + ToStoredJson(GenericEventWithParams("old", {{"n", i}}));
  // The buffer is captured by reference, so the same hook stores the unreadable "[{]" at the later
  // start.
  beforeKit = [&] { Settings::SetString(Constants::EventDatagRPC, buffer + "]"); };
  StartKit();
  ASSERT_TRUE(AwaitDelivery());

  std::vector<int> sizes;
  for (const auto& batch : Server().AnsweredRequests<analyticspb::Events>("TrackAll"))
    sizes.push_back(batch.events_size());
  // The 1100 good entries make two batches of 500 and one of 100, which may arrive in any order.
  // The damaged three are in none of them.
  EXPECT_THAT(sizes, UnorderedElementsAre(500, 500, 100));
  std::set<std::string> numbers;
  for (const auto& event : Delivered("old")) numbers.insert(event.eventdata().at("n"));
  // With 1100 events in the batches, 1100 different numbers mean that each went exactly once.
  EXPECT_EQ(numbers.size(), 1100u);

  buffer = "[{";
  StartKit();
  EXPECT_TRUE(AwaitDelivery()) << "An unreadable buffer is replaced.";
}

TEST_F(PublisherServices, AnEventIsSentOnceWithValidTextAndItsTokenKeptFromTheLog) {
  StartKit(R"("kit": {"push_notifications": true})");
  // At this level the payloads are logged too, so the check that the token stays out of the log
  // means something.
  Log::SetLogLevel(LogLevel::Debug);
  firebase->onTokenReceived("secret-token");
  // A lone E9 byte is not valid UTF-8, which a protobuf string field requires, so it has to arrive
  // as the replacement character.
  const EventBase event = GenericEventWithParams("odd", {{"text", "caf\xE9!"}});
  AnalyticsGRPC::Send(event);
  AnalyticsGRPC::Send(event);
  ASSERT_TRUE(AwaitDelivery());

  const auto odd = Delivered("odd");
  ASSERT_THAT(odd, SizeIs(1));
  EXPECT_EQ(odd[0].eventdata().at("text"), "caf\uFFFD!");
  EXPECT_EQ(odd[0].userproperties().at("fcm_token"), "secret-token");
  EXPECT_EQ(LoggedCount("Sending fcm_token_received {"), 1);
  EXPECT_EQ(LoggedCount("secret-token"), 0);
}

TEST_F(PublisherServices, SessionsUpdatesAndPlatformMessagesAreReported) {
  ServeConfig(R"(game { values { key: "line_item_sampling_percentage" value: "100" }
                        values { key: "low_fps_threshold" value: "90" } })");
  // An older stored version makes this start count as an update from 0.9.
  beforeKit = [] { Settings::SetString(Constants::AppVersion, "0.9"); };
  StartKit();
  // Key spelling and case vary here and are still understood. The ad type is reported as
  // "rewarded", and the unknown "other" below as "banner".
  ReceivePlatformMessage("OnLineItemFilled", R"({"adType": "REWARDED_VIDEO", "DURATION": 7})");
  ReceivePlatformMessage("OnLineItemExpired", R"({"line": "a", "ad_type": "other"})");
  // The cases are empty text, JSON that is no object, and text in a field where it does not fit.
  for (const char* malformed : {"", "[]", R"({"stepback": "x"})"}) {
    ReceivePlatformMessage("OnLineItemFailed", malformed);
    ReceivePlatformMessage("OnLineItemExpired", malformed);
    ExpectError("Dropping a platform message");
  }
  // Starting level 3 without ending it makes it the current level, which the low_performance event
  // must name.
  WexaAnalytics::Instance().LogLevelEvent(3, LevelStatus::Start);
  RunSeconds(11);
  StayInBackground(100);
  ASSERT_TRUE(AwaitDelivery());

  const std::tuple<const char*, const char*, const char*> expected[] = {
      {"app_update", "from", "0.9"},
      {"line_item_request", "ad_type", "rewarded"},
      {"line_item_request", "duration", "7"},
      {"ad_expired", "type", "banner"},
      {"low_performance", "level", "3"}};
  for (const auto& [type, key, value] : expected) {
    ASSERT_THAT(Delivered(type), SizeIs(1)) << type;
    EXPECT_EQ(Delivered(type)[0].eventdata().at(key), value);
  }
  EXPECT_THAT(Delivered("session_disrupt"), SizeIs(1));
}

}  // namespace
}  // namespace Hometide::Wexa
