#pragma once

#include "platform/firebase.h"

namespace Hometide {

/// Serves `remote_config` of the services file. Analytics go nowhere, and no push message ever comes.
class LocalFirebase : public Firebase {
public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

  void FetchRemoteConfig(float cacheSeconds, std::function<void(FetchOutcome)> done) override;

  FetchInfo LastFetch() const override { return _lastFetch; }

  void SetRemoteDefaults(Values defaults) override { _defaults = std::move(defaults); }

  Values AllRemoteValues() const override;
  std::string RemoteValue(const std::string& key) const override;

  void SetAnalyticsCollectionEnabled(bool enabled) override {}

  void SetUserProperty(const std::string& name, const std::string& value) override {}

  void SetSessionTimeout(float seconds) override {}

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {}

  void RequestInstallationId(std::function<void(std::optional<std::string>)> done) override;

private:
  Values _activated;
  Values _defaults;
  // Not pending before the first fetch: whoever waits for a fetch that nobody began would wait for ever.
  FetchInfo _lastFetch{FetchStatus::Failure};
};

}  // namespace Hometide
