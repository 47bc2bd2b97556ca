#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/slot.h"
#include "kit/config/config_keys.h"
#include "kit/config/stepback.h"
#include "kit/foundation/auto_singleton.h"
#include "kit/rpc/retry.h"

namespace gameconfig::v3::config::resources {
class ConsentResponse;
class Optin;
}  // namespace gameconfig::v3::config::resources

namespace gameconfig::v6::config::resources {
class Config;
}

namespace Hometide::Wexa {

class GameConfigGRPCClient;

/// One revenue percentile of the answer; both members are decimal texts.
struct PomelThreshold {
  std::string percentile;
  std::string value;
};

/// The player's running totals, from which the service works out a conversion value.
struct ConversionTotals {
  float revenue = 0;
  float bannerRevenue = 0;
  float interstitialRevenue = 0;
  float rewardedRevenue = 0;
  int bannerImpressions = 0;
  int interstitialImpressions = 0;
  int rewardedImpressions = 0;
  int levelEvents = 0;
  int successfulLevelEvents = 0;
  double iapRevenue = 0;
  std::string iapCurrency;
};

/// The kit's remote configuration, and its other calls to the game-config service. A value comes from
/// Firebase Remote Config if the reader asks for the override, else from the service's answer, else from the
/// defaults.
class WexaGameConfig : public AutoSingleton<WexaGameConfig> {
public:
  WexaGameConfig();
  ~WexaGameConfig() override;

  // Reading. An empty value gives -1 or false; so does an unreadable one, which is logged.

  std::string GetValue(ConfigKey key) const;
  int GetIntValue(ConfigKey key) const;
  bool GetBoolValue(ConfigKey key) const;
  double GetDoubleValue(ConfigKey key) const;

  float GetFloatValue(ConfigKey key) const { return static_cast<float>(GetDoubleValue(key)); }

  bool HasOverride(ConfigKey key) const;
  std::string GetStringValueWithOverride(ConfigKey key) const;
  /// Throws when the override is not an integer.
  int GetIntValueWithOverride(ConfigKey key) const;
  /// The same for a decision that must always be made: such an override is logged and gives -1.
  int GetIntValueWithOverrideOrUnset(ConfigKey key) const;
  bool HasStepbackRemoteConfigOverride() const;

  const std::map<std::string, std::string>& GetRemoteData() const { return _remoteData; }

  // Calls. Each returns at once, and dials nothing when there is no such service.

  /// Opens the channel.
  void Init();
  /// One try. It ends in `GameConfigFetched` whatever happens.
  void Fetch();
  void FindMe();
  /// Is retried until it gets through.
  void PostInit();
  /// The answer is kept until a call gets it through; a failed one is sent again at the next start.
  void GDPRSetConsent(bool adsConsent);
  /// Sends the answer that an earlier run could not deliver, if any and if none was sent in this run.
  void SendUndeliveredConsent();
  /// `onConverted` is given US dollars, and only if the call succeeds.
  void ConvertCurrency(const std::string& currency, double revenue, std::function<void(double)> onConverted);
  void GetAndSetConversionValue(const ConversionTotals& totals);
  /// Cancels the retries and the calls in flight.
  void OnAppQuit();

  /// Raised once when a fetch has ended, on success and on failure alike.
  Slot<> GameConfigFetched;
  bool GameConfigInitialized = false;

  std::optional<StepbackConfig> CachedStepbackConfig;
  std::vector<PomelThreshold> CachedPomelThresholds;
  std::shared_ptr<const gameconfig::v3::config::resources::Optin> CachedOptinConfig;
  std::shared_ptr<const gameconfig::v3::config::resources::ConsentResponse> CachedGDPRConsentResponse;
  std::string UserCountryCode;

private:
  using Answer = gameconfig::v6::config::resources::Config;

  Routine FetchRoutine();
  void OnGetGameConfigSuccess(const Answer& answer);
  void OnGetGameConfigError();
  void ApplyLogLevel(bool forced) const;
  StepbackConfig ReadStepbackConfig(const Answer& answer, bool enableLogging) const;
  void Run(std::function<Routine()> body) const;
  void SendConsent(bool adsConsent);

  std::map<std::string, std::string> _defaults = DefaultConfigValues();
  std::map<std::string, std::string> _remoteData;
  std::unique_ptr<GameConfigGRPCClient> _grpcClient;
  CircuitBreaker _circuitBreaker;
  bool _consentSent = false;
};

}  // namespace Hometide::Wexa
