/*
 * Starts the kit for a test with fakes in place of its outside services, and drives it frame by
 * frame. CreateKit writes the service file, restarts the app and installs the fakes; StartKit goes
 * on to Init and waits for the config. A test server is created on first use, and without one the
 * kit gets no server addresses. Game time moves by simulated steps, while Await is limited by the
 * real clock.
 */
#include "tests/kit_support/kit_test.h"

#include <google/protobuf/text_format.h>

#include <thread>

#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "kit/config/wexa_game_config.h"
#include "kit/wexa.h"

namespace Hometide {

using namespace std::chrono_literals;

std::vector<std::string> RecordingFirebase::Texts(const std::string& name,
                                                  const std::string& parameter) const {
  std::vector<std::string> texts;
  for (const auto& [logged, parameters] : events) {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    // Events without the parameter are left out. A parameter that holds something other than text
    // makes std::get throw.
    if (logged == name && found != parameters.end()) texts.push_back(std::get<std::string>(found->value));
  }
  return texts;
}

std::unique_ptr<Ping> FakeNetwork::StartPing(const std::string& address) {
  struct FakePing : Ping {
    explicit FakePing(bool answered) : answered(answered) {}

    bool IsDone() override { return answered; }

    int Time() override { return answered ? 1 : -1; }

    bool answered;
  };

  // The ping keeps the answer it was created with, so a later change of the flag applies to new
  // pings.
  ++pings;
  return std::make_unique<FakePing>(answers);
}

void WatchedMediation::Load(AdUnitType type, const std::string& adUnit) {
  loadTimes[type].push_back(Time::Now());
  LocalMediation::Load(type, adUnit);
}

void WatchedMediation::Show(AdUnitType type, const std::string& adUnit, const std::string& placement) {
  placements.push_back(placement);
  if (failsShows) {
    // The failure is raised at once, inside Show, and the local ad is never started.
    Events(type).displayFailed(adUnit, {"Broken", -1}, {.placement = placement});
  } else {
    LocalMediation::Show(type, adUnit, placement);
  }
}

void KitTest::CreateKit(const std::string& services) {
  std::string members;
  if (_server) {
    WriteFile(config.dataFolder / "roots.pem", _server->certificate.pem);
    // Doubled braces are literal ones in fmt. The trailing comma is added only if the caller has
    // members to append, so the JSON stays valid.
    members = fmt::format(R"("game_config": {0}, "tracker": {0}, "root_certificates": "roots.pem"{1})",
                          fmt::format(R"({{"host": "127.0.0.1", "port": {}}})", _server->Port()),
                          services.empty() ? "" : ",");
  }
  WriteFile(config.dataFolder / "services.json", "{" + members + services + "}");
  Restart();
  firebase = Firebase::Install<RecordingFirebase>();
  network = Network::Install<FakeNetwork>();
  mediation = Mediation::Install<WatchedMediation>();
  // The hook runs when the new run and its fakes exist but the kit has not loaded, which is the
  // moment to seed settings or subscribe to events.
  beforeKit();
  Wexa::AutoInitialize::OnLoadBeforeScene();
  firebase->FetchRemoteConfig(0, [](Firebase::FetchOutcome) {});
  RunFrames();
}

void KitTest::StartKit(const std::string& services) {
  CreateKit(services);
  Wexa::Init();
  ASSERT_TRUE(Await([] { return Wexa::WexaGameConfig::Instance().GameConfigInitialized; }));
  RunFrames(4);
}

void KitTest::StartWithAds(const std::string& remoteConfig) {
  StartKit(R"("ads": {"banner": true, "interstitial": true, "app_open": true}, "remote_config": {)" +
           remoteConfig + "}");
}

// A first call after CreateKit comes too late for that run, whose service file is already written.
TestServer& KitTest::Server() { return _server ? *_server : _server.emplace(); }

void KitTest::ServeConfig(const std::string& answer) {
  gameconfig::v6::config::resources::Config message;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(answer, &message));
  Server().SetAnswer("Get", message.SerializeAsString());
}

bool KitTest::Await(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    RunFrames();
    // The server works on real threads, so each frame leaves it a millisecond; without a server
    // there is nothing to wait for.
    if (_server) std::this_thread::sleep_for(1ms);
  }
  return true;
}

void KitTest::StayInBackground(float seconds) {
  App().SetPaused(true);
  // The whole absence is a single step, so even a day costs one frame.
  App().Step(seconds);
  App().SetPaused(false);
}

void KitTest::TapButton(std::string_view name) {
  const Object* button = FindObject(name);
  // Leaving here keeps the missing button from being dereferenced below.
  ASSERT_NE(button, nullptr) << name;
  Tap(button->Require<RectTransform>().ScreenCenter());
}

}  // namespace Hometide
