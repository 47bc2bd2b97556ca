/*
 * Checks the platform layer on the local machine: service settings and their overrides, remote
 * values, pings, opened addresses, the device id and language names. Tests that need other
 * settings write a services.json into the data folder through UseServices, which restarts so that
 * the file is read.
 */
#include "platform/device.h"
#include "platform/firebase.h"
#include "platform/local/system_locale.h"
#include "platform/network.h"
#include "platform/services.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using namespace testing;

class Platform : public EngineTest {
protected:
  void UseServices(std::string_view text) {
    WriteFile(dataFolder.Path() / "services.json", text);
    Restart();
  }
};

TEST_F(Platform, AsShippedNothingLeavesTheMachine) {
  EXPECT_FALSE(Services::GameConfig().Exists());
  EXPECT_FALSE(Services::Tracker().Exists());
  EXPECT_TRUE(IsLoopbackAddress(Services::PingAddress()));
}

TEST_F(Platform, TheDataFoldersServicesOverrideKeyByKey) {
  UseServices(
      R"({"tracker": {"host": "::1"}, "game_config": {"port": "x"}, "ads": {"banner": true}, "own": {"n": 3}})");
  // An IPv6 host is put in brackets to keep its colons apart from the one before the port. No port
  // was given, so 443 applies.
  EXPECT_EQ(Services::Tracker().Target(), "[::1]:443");
  EXPECT_EQ(Services::GameConfig().port, 443);
  EXPECT_EQ(LoggedCount("\"port\" is ignored"), 1);
  // The file names just the banner, yet the rewarded flag is still on: keys are merged, and a
  // section is not replaced as a whole.
  EXPECT_TRUE(Services::Flag("ads.banner") && Services::Flag("ads.rewarded"));
  EXPECT_EQ(Services::Integer("own.n"), 3);
  // A path that leads on through a number gives an empty text and does not fail.
  EXPECT_EQ(Services::Text("own.n.absent"), "");

  // The closing brace is left out, so the text is dropped as a whole and the flag stays true
  // although it says false.
  UseServices(R"({"ads": {"rewarded": false)");
  EXPECT_TRUE(Services::Flag("ads.rewarded"));
  EXPECT_EQ(LoggedCount("does not parse"), 1);
}

TEST_F(Platform, RemoteValuesAreActiveWhenTheFetchReports) {
  UseServices(R"({"remote_config": {"a": "served", "n": 5}})");
  Firebase& firebase = Firebase::Instance();
  firebase.SetRemoteDefaults({{"a", "default"}, {"b", "default"}});
  Firebase::Values seen;
  // The values are copied inside the callback, which proves that they are active by the time the
  // fetch reports, not some frames later.
  firebase.FetchRemoteConfig(60, [&](Firebase::FetchOutcome) { seen = firebase.AllRemoteValues(); });
  RunFrames();
  EXPECT_THAT(seen, ElementsAre(Pair("a", "served"), Pair("b", "default"), Pair("n", "5")));
  EXPECT_EQ(firebase.LastFetch().status, Firebase::FetchStatus::Success);
}

TEST_F(Platform, ThisMachineAnswersAPingAtOnceAndANameFails) {
  EXPECT_NE(Network::Instance().InternetReachability(), Reachability::NotReachable);
  EXPECT_GE(SocketPing("127.0.0.1").Time(), 0);
  // A ping takes a numeric address and looks up no names, so it is done at once, with -1 as its
  // time.
  SocketPing name("localhost");
  EXPECT_TRUE(name.IsDone());
  EXPECT_EQ(name.Time(), -1);
}

TEST_F(Platform, OnlyAnAddressWithASchemeIsOpened) {
  // Just the first has a scheme. ":x" has a colon but nothing before it, so one line is logged for
  // the five.
  for (const char* url : {"market://details?id=a", "--help", "/bin/sh", ":x", ""})
    Device::Instance().OpenUrl(url);
  EXPECT_EQ(LoggedCount("Open URL"), 1);
}

TEST_F(Platform, TheDeviceKeepsItsIdAndNamesItsLanguage) {
  const std::string id = Device::Instance().Facts().uniqueId;
  Restart();
  EXPECT_EQ(Device::Instance().Facts().uniqueId, id);
  EXPECT_EQ(LanguageOfLocale("de_AT"), "German");
  EXPECT_EQ(LanguageOfLocale("zh_TW"), "ChineseTraditional");
  EXPECT_EQ(LanguageOfLocale("xx"), "Unknown");
}

}  // namespace
}  // namespace Hometide
