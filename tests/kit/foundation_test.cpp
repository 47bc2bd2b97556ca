/*
 * Tests the kit's groundwork one piece at a time: text parsing, logging, ids, config lookup, the
 * network wait, the circuit breaker and screen classes. Except for the plain string test, the
 * cases run on the KitTest fixture, whose simulated clock makes ids and retry times exact. State
 * set on a service counts for the current run, so cases that change the start settings call
 * Restart before they look.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "kit/ads/banner_background.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/device_utils.h"
#include "kit/foundation/log.h"
#include "kit/foundation/snowflake.h"
#include "kit/foundation/string_utils.h"
#include "kit/rpc/retry.h"
#include "kit/wexa.h"
#include "platform/local/local_device.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide::Wexa {
namespace {

using namespace testing;
using Foundation = KitTest;

TEST(StringUtils, NumbersAreInvariant) {
  using namespace StringUtils;
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  // 2147483648 is one more than the largest 32-bit int, so overflow gives nullopt just as
  // malformed text does.
  for (const char* text : {"", "1.5", "true", "+-1", "2147483648", "1 2"})
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  // The group comma is skipped and the exponent applied: 1000.25 times 10 is 10002.5.
  EXPECT_EQ(ParseDouble("1,000.25e1"), 10002.5);
  EXPECT_EQ(ParseDouble("nan"), std::nullopt);
  EXPECT_EQ(ToText(0.0001), "0.0001");
  EXPECT_EQ(ToText(1702345678.0f), "1.702346E+09");
  EXPECT_EQ(ToText(1234567.0f), "1234567");
  // The escapes are a backslash and a letter in the input and become control characters. The
  // fallback text is returned with its escapes untouched.
  EXPECT_EQ(GetValueOrOriginal("a\\nb\\r", "x"), "a\nb\r");
  EXPECT_EQ(GetValueOrOriginal("", "x\\n"), "x\\n");
}

TEST_F(Foundation, TheLogLevelGatesLinesAndEndsWithTheRun) {
  Log::SetLogLevel(LogLevel::Info);
  Log::Info("Init", "User ID: {}", 7);
  Log::Debug("Init", "hidden");
  // A level below the named ones silences errors and exceptions too.
  Log::SetLogLevel(static_cast<LogLevel>(-1));
  Log::Error("Init", "hidden");
  Log::Exception(std::runtime_error("hidden"));
  EXPECT_EQ(LoggedCount("[INFO]Wexa/Init: User ID: 7"), 1);
  EXPECT_EQ(LoggedCount("hidden"), 0);
  Restart();
  EXPECT_EQ(Log::GetLogLevel(), LogLevel::Error);
}

TEST_F(Foundation, SnowflakesCountWithinAMillisecond) {
  // The expected 1000 << 22 puts the id's time origin 1000 ms before this start. The low 22 bits
  // hold the count, so a second id in the same millisecond is one higher, and a step of one second
  // gives 2000 << 22.
  config.startUnixMs = 1'420'070'401'000;
  Restart();
  EXPECT_EQ(Snowflake::Instance().Generate(), int64_t{1000} << 22);
  EXPECT_EQ(Snowflake::Instance().Generate(), (int64_t{1000} << 22) + 1);
  App().Step(1);
  EXPECT_EQ(Snowflake::Instance().Generate(), int64_t{2000} << 22);
}

TEST_F(Foundation, AnOverrideBeatsTheAnswerWhichBeatsTheDefault) {
  namespace Keys = GlobalConfigKeys;
  ServeConfig(R"(game { values { key: "interstitial_interval_seconds" value: "60" }
                        values { key: "rewarded_grace_seconds" value: "" } values { key: "optin_id" value: "xyz" } })");
  // An override of 45 wins over the answer's 60, but the empty "optin_id" is passed over in favour
  // of "xyz". Text that is no number makes the integer lookup throw instead of falling back.
  StartKit(
      R"("remote_config": {"wexa_interstitial_interval_seconds": "45", "optin_id": "", "rate_us_type": "x"})");
  const WexaGameConfig& values = WexaGameConfig::Instance();
  EXPECT_EQ(values.GetIntValueWithOverride(Keys::InterstitialIntervalSeconds), 45);
  EXPECT_EQ(values.GetIntValue(Keys::InterstitialIntervalSeconds), 60);
  EXPECT_EQ(values.GetStringValueWithOverride(Keys::OptinConfigID), "xyz");
  EXPECT_EQ(values.GetIntValue(Keys::RewardedGraceSeconds), -1);
  EXPECT_EQ(values.GetIntValue({"unknown"}), -1);
  EXPECT_EQ(values.GetDoubleValue({"ploven_interstitial_reset_step"}), 0.1);
  EXPECT_THROW(values.GetIntValueWithOverride(Keys::RateUsType), std::invalid_argument);
  EXPECT_THAT(DefaultConfigValues(), SizeIs(71));
}

TEST_F(Foundation, TheStartWaitsForANetworkThatAnswers) {
  CreateKit();
  network->reachability = Reachability::NotReachable;
  Init();
  RunSeconds(5);
  EXPECT_EQ(network->pings, 0);
  network->reachability = Reachability::ViaCarrierDataNetwork;
  // A fake ping takes this flag when it is created, so setting it to true later helps the next
  // ping, not one already waiting.
  network->answers = false;
  RunSeconds(5);
  EXPECT_FALSE(WexaGameConfig::Instance().GameConfigInitialized);
  network->answers = true;
  RunSeconds(0.4f);
  EXPECT_TRUE(WexaGameConfig::Instance().GameConfigInitialized);
}

TEST_F(Foundation, TheBreakerOpensAfterThreeFailuresAndLetsATrialThrough) {
  Log::SetLogLevel(LogLevel::Warning);
  SetPrintedLogSeverity(LogSeverity::Error);
  CircuitBreaker breaker;
  std::vector<long> attempts;
  const RoutineId loop = RunRoutine(nullptr, RetryForever(&breaker, "Test", [&]() -> Routine {
                                      attempts.push_back(std::lround(Time::RealNow()));
                                      if (attempts.size() < 5) throw std::runtime_error("down");
                                      co_return;
                                    }));
  RunSeconds(30);
  // Failures at 0, 3 and 6 open the circuit. Trials then come 6 seconds apart: the one at 12
  // fails, and the fifth attempt at 18 succeeds and closes it. That makes two half-open lines and
  // one closing line.
  EXPECT_THAT(attempts, ElementsAre(0, 3, 6, 12, 18));
  EXPECT_FALSE(loop.IsRunning());
  EXPECT_EQ(LoggedCount("RPC: Half-open"), 2);
  EXPECT_EQ(LoggedCount("RPC: Closing the circuit"), 1);
}

TEST_F(Foundation, ScreensAreToldApartByTheirInches) {
  struct Case {
    Vec2i pixels;
    float dpi;
    bool tablet;
    float backdrop;
  };

  DeviceFacts& facts = Device::Install<LocalDevice>().facts;
  facts.isMobile = true;
  // The diagonals are about 5.9, 9.4, 2.9 and 10 inches. The last row is still no tablet, so
  // inches alone do not decide it.
  for (const Case& c : {Case{{1080, 2340}, 440, false, 10}, Case{{1600, 2560}, 320, true, 130},
                        Case{{480, 800}, 320, false, 74}, Case{{600, 799}, 100, false, 10}}) {
    Screen::Resize(c.pixels, 0, 10);
    facts.dotsPerInch = c.dpi;
    EXPECT_EQ(DeviceUtils::IsTablet(), c.tablet) << c.pixels.y;
    EXPECT_EQ(BannerBackground::GetBannerHeight(), c.backdrop) << c.pixels.y;
  }
}

}  // namespace
}  // namespace Hometide::Wexa
