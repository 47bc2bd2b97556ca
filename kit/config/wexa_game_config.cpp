/*
 * Fetches the remote configuration, caches what it brings and makes the kit's other calls to the
 * game-config services. `Init` has to come first: without a client, `Run` starts nothing and a
 * fetch takes its failure path. A successful fetch stores the received values before it reads any
 * setting, since the log level, the debug panel and the ad floors depend on them. Routines are
 * started with this object as their owner, which lets `OnAppQuit` stop them before the client goes
 * away. A consent answer also goes to the settings storage until it is delivered.
 */
#include "kit/config/wexa_game_config.h"

#include <google/protobuf/util/json_util.h>

#include "kit/analytics/wexa_analytics.h"
#include "kit/config/requests.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/json.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "kit/main_object.h"

namespace Hometide::Wexa {
namespace {

namespace Keys = GlobalConfigKeys;
using gameconfig::v2::stepback::resources::CPMThreshold;
using gameconfig::v3::config::resources::ConsentResponse;
using gameconfig::v3::config::resources::Optin;

constexpr const char* kSuccessTag = "OnGetGameConfigSuccess";

// The level is tested first, so the message is converted to text only when debug logging is on. A
// message that cannot be converted is skipped.
void LogAsJson(const google::protobuf::Message& message) {
  std::string text;
  if (Log::IsOn(LogLevel::Debug) && google::protobuf::util::MessageToJsonString(message, &text).ok()) {
    Log::Debug(kSuccessTag, "{}", text);
  }
}

/// Throws when a floor is not a number.
std::vector<StepbackConfigThreshold> ReadFloors(
    const google::protobuf::RepeatedPtrField<CPMThreshold>& steps) {
  std::vector<StepbackConfigThreshold> floors;
  for (const CPMThreshold& step : steps) {
    // An empty price counts as 0; any other text must parse, because `value()` throws on an empty
    // optional. A price of "1.5" with step 2 gives {1.5, 2}, while one bad price in any format
    // rejects the floors of all three.
    floors.push_back(
        {step.cpm().empty() ? 0 : StringUtils::ParseDouble(step.cpm()).value(), step.stepback()});
  }
  return floors;
}

}  // namespace

// The constructor and the destructor are defined here because the header only forward-declares
// `GameConfigGRPCClient`, and the `unique_ptr` needs its complete type.
WexaGameConfig::WexaGameConfig() = default;

WexaGameConfig::~WexaGameConfig() = default;

void WexaGameConfig::Init() {
  const Services::Endpoint endpoint = Services::GameConfig();
  // A second `Init` keeps the client and its open channel. Without an endpoint the client stays
  // null.
  if (endpoint.Exists() && !_grpcClient) _grpcClient = std::make_unique<GameConfigGRPCClient>(endpoint);
}

void WexaGameConfig::OnAppQuit() {
  // Must come before the reset: the routines use `_grpcClient` when they resume, and a retry would
  // start a new call on it.
  StopRoutines(this);
  _grpcClient.reset();
}

void WexaGameConfig::Run(std::function<Routine()> body) const {
  // A lambda coroutine keeps its captures in the function object and not in its own frame. The
  // object therefore has to outlive the routine; calling `body` here and dropping it would leave
  // the captures dangling.
  if (_grpcClient) RunRoutine(this, AsRoutine(std::move(body)));
}

// Does not go through `Run`, which would do nothing without a client; a fetch has to end in its
// signal even then.
void WexaGameConfig::Fetch() { RunRoutine(this, FetchRoutine()); }

Routine WexaGameConfig::FetchRoutine() {
  try {
    // Has to precede `MakeConfigRequest`, which reads the identifier from the user data, and
    // `ReadStepbackConfig`, which compares it. If this step throws, no request is sent.
    WexaAnalytics::Instance().SetAdvertisingIdentifier(co_await RequestAdvertisingIdentifier());
    if (!_grpcClient) throw std::runtime_error("no game-config service");
    // The handler runs inside the `try` too, so an answer that it rejects by throwing ends like a
    // failed call.
    OnGetGameConfigSuccess(co_await _grpcClient->RequestGameConfig(MakeConfigRequest()));
  } catch (const std::exception& error) {
    Log::Debug("RequestGameConfigAsync", "GameConfig request failed with {}", error.what());
    OnGetGameConfigError();
  }
  // Set before the signal, so that listeners already see it as true. It says that a fetch has
  // ended, not that it brought any data.
  GameConfigInitialized = true;
  GameConfigFetched();
}

void WexaGameConfig::OnGetGameConfigSuccess(const Answer& answer) {
  // An absent block would read as an empty one.
  if (!answer.has_game()) throw std::runtime_error("an answer without its game block");
  // Merges into what is there: a key that this answer leaves out keeps the value of an earlier
  // answer, if there was one.
  for (const auto& [key, value] : answer.game().values()) _remoteData[key] = value;
  // The values steer the ads and the log, and hold nothing private; the whole answer is logged beside them.
  if (Log::IsOn(LogLevel::Debug)) Log::Debug(kSuccessTag, "{}", Dump(Json(_remoteData)));
  LogAsJson(answer);

  // Without this, a second fetch would append its thresholds to those of the first.
  CachedPomelThresholds.clear();
  for (const auto& threshold : answer.thresholds()) {
    CachedPomelThresholds.push_back({threshold.percentile(), threshold.value()});
  }

  const bool forced = GetBoolValue(Keys::ForceLogLevel);
  ApplyLogLevel(forced);
  // `enable_debug_panel` alone is not enough; the log level must be forced as well.
  if (forced && GetBoolValue(Keys::EnableDebugPanel)) {
    LogInfo("Enabling the debug panel");
    ToggleDebugPanelTrigger(true);
  }

  // The built-in floors go in before the attempt. The result is assigned only once it has been
  // read in full, so a bad price or override leaves these floors whole and also skips the sampling
  // mark.
  CachedStepbackConfig = StepbackConfig();
  try {
    if (answer.has_stepback()) CachedStepbackConfig = ReadStepbackConfig(answer, forced);
    // Needs no check for the block, because protobuf returns a default message for an absent one,
    // and its flag is false. Once stored, the mark makes later config requests ask for the sampled
    // configuration.
    if (answer.stepback().sampled()) SettingsStorage::SetInt(Constants::WasStepbackSamplingUser, 1);
  } catch (const std::exception& error) {
    Log::Debug(kSuccessTag, "Keeping the built-in ad floors: {}", error.what());
  }

  if (const int check = GetIntValueWithOverride(Keys::FirebaseRemoteConfigCheck); check != 0) {
    Log::Warn(kSuccessTag, "FirebaseRemoteConfigCheck: {}", check);
  }
  // Copied, because the answer does not outlive the fetch, while readers may hold on to the shared
  // pointer. An answer without the block leaves the earlier copy in place.
  if (answer.has_gdpr()) CachedGDPRConsentResponse = std::make_shared<ConsentResponse>(answer.gdpr());
  if (answer.has_optin()) CachedOptinConfig = std::make_shared<Optin>(answer.optin());
}

void WexaGameConfig::OnGetGameConfigError() {
  Log::Warn("OnGetGameConfigError", "GameConfig fetch failed");
  const auto placeholder = std::make_shared<Optin>();
  // One blank config and one blank text make index 0 valid in both lists of the placeholder.
  placeholder->add_configs();
  placeholder->add_texts();
  CachedOptinConfig = placeholder;
}

void WexaGameConfig::ApplyLogLevel(bool forced) const {
  // With `force_log_level` at 0 and `log_level` at 3, the level is 0.
  const int level = forced ? GetIntValue(Keys::LogLevel) : 0;
  Log::SetLogLevel(static_cast<LogLevel>(level));
  // Written whether forced or not, so a level forced by an earlier answer does not linger in the
  // storage.
  SettingsStorage::SetInt(Constants::ConfigLogLevel, level);
  if (forced) Log::Debug(kSuccessTag, "You're an admin. How cool is that?");
}

StepbackConfig WexaGameConfig::ReadStepbackConfig(const Answer& answer, bool enableLogging) const {
  const auto networks = [this](ConfigKey key) {
    return StringUtils::ParseTextList(GetStringValueWithOverride(key));
  };
  // Designated initializers must follow the order of declaration in `StepbackConfig`. The members
  // left out keep their defaults, so the three restricted lists start empty.
  StepbackConfig config{
      .ExcludeNetworks = networks(Keys::StepbackExcludeNetworks),
      .AdTimeout = GetIntValueWithOverride(Keys::StepbackAdTimeout),
      .BannerCPMThresholds = ReadFloors(answer.stepback().banner_cpm_thresholds()),
      .InterstitialCPMThresholds = ReadFloors(answer.stepback().interstitial_cpm_thresholds()),
      .RewardedCPMThresholds = ReadFloors(answer.stepback().rewarded_cpm_thresholds()),
      .EnableLogging = enableLogging,
      .IsUserLat = WexaAnalytics::Instance().User().AdvertisingIdentifier == kZeroAdvertisingId};
  // An identifier equal to `kZeroAdvertisingId` is taken to mean that the player limits ad
  // tracking, and only then are the restricted lists filled.
  if (config.IsUserLat) {
    config.BannerLatRestrictedNetworks = networks(Keys::StepbackBannerLatRestrictedNetworks);
    config.InterstitialLatRestrictedNetworks = networks(Keys::StepbackInterstitialLatRestrictedNetworks);
    config.RewardedLatRestrictedNetworks = networks(Keys::StepbackRewardedLatRestrictedNetworks);
  }
  return config;
}

void WexaGameConfig::FindMe() {
  Run([this]() -> Routine {
    try {
      UserCountryCode = (co_await _grpcClient->FindMe()).country();
      Log::Debug("FindMe", "Set user country to {}", UserCountryCode);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // The country stays unknown; nothing depends on it.
    }
  });
}

void WexaGameConfig::PostInit() {
  Log::Debug("PostInit", "<--");
  Run([this] {
    // The request is built once and each try sends a copy of it, so a late retry still reports the
    // data from the start.
    return RetryForever(&_circuitBreaker, "PostInitWithRetry",
                        [this, request = MakePostInitRequest()] { return _grpcClient->PostInit(request); });
  });
}

void WexaGameConfig::GDPRSetConsent(bool adsConsent) {
  // Stored before the send, so the answer is kept if the call fails, the app ends in the middle of
  // it or there is no service.
  SettingsStorage::SetInt(Constants::UndeliveredConsent, adsConsent ? 1 : 0);
  SendConsent(adsConsent);
}

void WexaGameConfig::SendUndeliveredConsent() {
  if (!_consentSent && SettingsStorage::HasKey(Constants::UndeliveredConsent))
    SendConsent(SettingsStorage::GetInt(Constants::UndeliveredConsent) == 1);
}

void WexaGameConfig::SendConsent(bool adsConsent) {
  // Marks a send that was started, not one that arrived, so `SendUndeliveredConsent` does not
  // repeat a failed answer within the same run.
  _consentSent = true;
  Run([this, adsConsent]() -> Routine {
    try {
      co_await _grpcClient->GiveConsent(MakeConsentRequest(adsConsent));
      // A later answer that is still on its way stays kept.
      if (SettingsStorage::HasKey(Constants::UndeliveredConsent) &&
          (SettingsStorage::GetInt(Constants::UndeliveredConsent) == 1) == adsConsent) {
        // Suppose the player agrees and then refuses while the first call is under way. The
        // storage now holds 0, which does not match the `true` just delivered, so the key stays
        // until the second call succeeds.
        SettingsStorage::Delete(Constants::UndeliveredConsent);
      }
    } catch (const std::exception& error) {
      Log::Debug("GiveConsent", "{}", error.what());
    }
  });
}

void WexaGameConfig::ConvertCurrency(const std::string& currency, double revenue,
                                     std::function<void(double)> onConverted) {
  ExchangeApi::ConvertRequest request;
  request.set_currency(currency);
  request.set_revenue(StringUtils::ToText(revenue));
  Log::Debug("ConvertCurrency", "Converting currency from {} to USD rev: ${}", currency, request.revenue());
  // Captures copies, because the caller's arguments may be gone by the time the reply arrives.
  Run([this, request, onConverted]() -> Routine {
    try {
      const std::string text = (co_await _grpcClient->ConvertCurrency(request)).converted_revenue();
      const std::optional<double> dollars = StringUtils::ParseDouble(text);
      // An amount that cannot be read ends the routine without `onConverted`, so a caller must not
      // wait for it.
      if (!dollars) co_return;
      Log::Debug("ConvertCurrency", "Converted: {}", text);
      // Still inside the `try`, so an exception from the callback is logged here as well.
      onConverted(*dollars);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  });
}

void WexaGameConfig::GetAndSetConversionValue(const ConversionTotals& totals) {
  static constexpr const char* kTag = "GetAndSetConversionValue";
  // No `try` surrounds this line, hence the getter that does not throw: an unreadable override
  // gives -1, which is not 1 and ends the call.
  if (GetIntValueWithOverrideOrUnset(Keys::EnableCVT) != 1) return;
  Log::Debug(kTag, "<--");
  Run([this, totals]() -> Routine {
    try {
      const int64_t value =
          (co_await _grpcClient->GetConversionValue(MakeConversionValueRequest(totals))).value();
      if (value < 0) {
        Log::Debug(kTag, "Conversion Value requested returned below 0 which means no-op");
      } else {
        Log::Debug(kTag, "Updating Conversion Value to {}", value);
      }
    } catch (const std::exception& error) {
      Log::Debug(kTag, "{}", error.what());
    }
  });
}

}  // namespace Hometide::Wexa
