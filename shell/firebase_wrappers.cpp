/*
 * Brings Firebase up and feeds its Remote Config to the game's own service. When the dependency
 * check succeeds, it raises the ready flag that start-up polls, sets up analytics, then installs
 * the wrapper as provider and starts the first fetch. When the check fails, the flag stays false
 * and none of that happens. The wrapper answers from its own copy of the values, taken after a
 * successful fetch.
 */
#include "shell/firebase_wrappers.h"

#include "platform/firebase.h"
#include "shell/remote_config_service.h"

namespace Hometide {
namespace {

constexpr float kSessionTimeoutSeconds = 30 * 60;
constexpr float kFetchCacheSeconds = 60;

struct FirebaseApp {
  bool ready = false;
};

class FirebaseRemoteConfigWrapper : public IRemoteConfigWrapper, public Tracked {
public:
  // Turns true with the first success and never back: a later failed fetch leaves the earlier copy
  // in place.
  bool IsInitialized() const override { return _remoteValues.has_value(); }

  // The handle lets a result that arrives after the wrapper's end be dropped.
  void Fetch() override {
    Firebase::Instance().FetchRemoteConfig(kFetchCacheSeconds,
                                           [self = Handle(this)](Firebase::FetchOutcome outcome) {
                                             if (self) self->OnFetched(outcome);
                                           });
  }

  std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const override {
    return _remoteValues && _remoteValues->contains(key) ? _remoteValues->at(key) : defaultValue;
  }

private:
  static void Log(const std::string& text) { LogInfo("FirebaseRemoteConfigWrapper: {}", text); }

  void OnFetched(Firebase::FetchOutcome outcome) {
    if (outcome == Firebase::FetchOutcome::Canceled) Log("Fetch canceled!");
    if (outcome == Firebase::FetchOutcome::Faulted) Log("Fetch faulted!");
    Log("Fetch completed!");

    // The outcome above only chooses log lines; this status decides whether the values are taken.
    const Firebase::FetchInfo fetch = Firebase::Instance().LastFetch();
    switch (fetch.status) {
      case Firebase::FetchStatus::Pending: return Log("Latest Fetch call still pending.");
      case Firebase::FetchStatus::Failure:
        return Log(fetch.throttled ? fmt::format("Fetch throttled until {}", fetch.throttledUntilUnixMs)
                                   : "Fetch failed for unknown reason");
      case Firebase::FetchStatus::Success: _remoteValues = Firebase::Instance().AllRemoteValues();
    }
  }

  std::optional<Firebase::Values> _remoteValues;
};

void InitializeAnalytics() {
  Firebase& firebase = Firebase::Instance();
  firebase.SetAnalyticsCollectionEnabled(true);
  firebase.SetUserProperty(Firebase::kUserPropertySignUpMethod, "Google");
  firebase.SetSessionTimeout(kSessionTimeoutSeconds);
  firebase.LogEvent(Firebase::kEventLogin);
}

void InitializeRemoteConfig() {
  auto& service = ServiceLocator::Get<IRemoteConfigService>();
  // The provider goes in before the fetch, which would otherwise not reach Firebase.
  service.SetProvider(std::make_shared<FirebaseRemoteConfigWrapper>());
  service.Fetch();
}

}  // namespace

void FirebaseAppWrapper::Bootstrap() {
  Firebase::Instance().CheckAndFixDependencies([](Firebase::DependencyStatus status) {
    if (status != Firebase::DependencyStatus::Available) {
      return LogError("FirebaseAppWrapper: Could not resolve all Firebase dependencies: Unavailable");
    }
    // Raised before the fetch starts, so being ready does not mean that values have arrived.
    PerRun<FirebaseApp>().ready = true;
    InitializeAnalytics();
    InitializeRemoteConfig();
  });
}

bool FirebaseAppWrapper::IsAppReady() { return PerRun<FirebaseApp>().ready; }

}  // namespace Hometide
