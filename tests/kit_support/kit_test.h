#pragma once

#include "platform/local/local_firebase.h"
#include "platform/local/local_mediation.h"
#include "platform/network.h"
#include "tests/kit_support/test_server.h"
#include "tests/support/engine_test.h"

namespace Hometide {

struct RecordingFirebase : LocalFirebase {
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    events.emplace(name, parameters);
    names.push_back(name);
  }

  /// One text parameter of each event of that name, in order.
  std::vector<std::string> Texts(const std::string& name, const std::string& parameter) const;

  std::multimap<std::string, std::vector<Parameter>> events;
  std::vector<std::string> names;  ///< Of every event, in order.
};

struct FakeNetwork : Network {
  Reachability InternetReachability() const override { return reachability; }

  std::unique_ptr<Ping> StartPing(const std::string& address) override;

  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  bool answers = true;
  int pings = 0;
};

/// The local mediation, which counts its loads and can be told to fail its shows.
struct WatchedMediation : LocalMediation {
  void Load(AdUnitType type, const std::string& adUnit) override;
  void Show(AdUnitType type, const std::string& adUnit, const std::string& placement) override;

  void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                              const std::string& value) override {
    extras.push_back(key);
  }

  std::map<AdUnitType, std::vector<float>> loadTimes;
  std::vector<std::string> placements;
  std::vector<std::string> extras;
  bool failsShows = false;
};

/// Runs the kit with its outside services in the test's hands.
class KitTest : public EngineTest {
protected:
  /// The run must end before the server does.
  ~KitTest() override { EndRun(); }

  /// Begins a run and creates the kit. `services` holds further members of the services file, as JSON.
  void CreateKit(const std::string& services = "");
  /// Also starts it, and runs until the configuration is fetched and the first ads have loaded.
  void StartKit(const std::string& services = "");
  /// The same with every ad format filled and these Firebase values, as members of a JSON object.
  void StartWithAds(const std::string& remoteConfig = "");

  /// From its first use on, runs take it for both services and trust its certificate.
  TestServer& Server();
  /// Sets the game-config answer, in protobuf's text format.
  void ServeConfig(const std::string& answer);

  /// Runs frames, at about 16 times their speed, for as long as a real network may take.
  [[nodiscard]] bool Await(const std::function<bool()>& condition);
  void StayInBackground(float seconds);
  void TapButton(std::string_view name);

  Handle<RecordingFirebase> firebase;
  Handle<FakeNetwork> network;
  Handle<WatchedMediation> mediation;
  /// Is called in each new run, before the kit is created.
  std::function<void()> beforeKit = [] {};

private:
  std::optional<TestServer> _server;
};

}  // namespace Hometide
