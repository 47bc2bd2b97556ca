#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/slot.h"
#include "platform/outside_service.h"

namespace Hometide {

/// Firebase: Remote Config, Analytics, Cloud Messaging and Installations.
class Firebase : public OutsideService<Firebase> {
public:
  using Values = std::map<std::string, std::string>;

  enum class DependencyStatus { Available, Unavailable };
  enum class FetchOutcome { Completed, Canceled, Faulted };
  enum class FetchStatus { Success, Failure, Pending };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    bool throttled = false;  ///< Why it failed.
    int64_t throttledUntilUnixMs = 0;
  };

  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const Parameter&) const = default;
  };

  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

  /// Serves `remote_config` of the services file and sends nothing anywhere.
  static std::unique_ptr<Firebase> MakeLocal();

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

  /// Fetches the remote values, unless those in hand are younger than `cacheSeconds`, and activates them.
  virtual void FetchRemoteConfig(float cacheSeconds, std::function<void(FetchOutcome)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void SetRemoteDefaults(Values defaults) = 0;
  /// The activated values, laid over the defaults.
  virtual Values AllRemoteValues() const = 0;
  /// Empty when the key has no value.
  virtual std::string RemoteValue(const std::string& key) const = 0;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionTimeout(float seconds) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;

  /// `done` is given nothing when the request fails.
  virtual void RequestInstallationId(std::function<void(std::optional<std::string>)> done) = 0;

  Slot<const std::string&> onTokenReceived;
  Slot<> onMessageReceived;
};

}  // namespace Hometide
