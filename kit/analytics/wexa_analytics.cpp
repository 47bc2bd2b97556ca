/*
 * Runs the life cycle of analytics: it restores or creates the user record, opens a session, then
 * polls the session counter and the performance ticker. Pauses tell the counter how long the
 * player was away, and the fetched config decides whether the player belongs to a sample. Changes
 * made to the user record here are written to the settings at once.
 */
#include "kit/analytics/wexa_analytics.h"

#include <random>

#include "engine/core/time.h"
#include "kit/analytics/events.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/device_utils.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "kit/hooks.h"
#include "kit/tracker/wexa_grpc.h"
#include "platform/uuid.h"

namespace Hometide::Wexa {
namespace {

constexpr float kTaskInterval = 5;  // seconds of game time
constexpr const char* kAbGroupKey = "UserABGroup";

}  // namespace

void WexaAnalytics::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
  // StartSession reports this id and reads what LoadUserData sets, so it has to come after both.
  _sessionId = SessionCounter::GetNewSession();
  WexaGameConfig::Instance().GameConfigFetched.Add(this, &WexaAnalytics::GameConfigFetched);
  LoadUserData();
  StartSession();
  Hooks::Instance().analyticsStarted();
  StartRoutine(RoutineTasks());
}

void WexaAnalytics::LoadUserData() {
  if (SettingsStorage::HasKey(Constants::AnalyticsData)) {
    try {
      _user = UserData::FromJson(SettingsStorage::GetString(Constants::AnalyticsData));
      return;
    } catch (const std::exception& error) {
      Log::Error("LoadUserData", "The user record cannot be read and is replaced: {}", error.what());
    }
  }
  // Reached with no record or an unreadable one. Either way the player gets a new id and this
  // counts as a first session.
  _isFirstSession = true;
  _user = {.UserId = NewUuid(), .FirstTouchTimestamp = Time::UnixMs(), .AmountSession = 1};
  SaveUserData();
}

void WexaAnalytics::SaveUserData() const {
  SettingsStorage::SetString(Constants::AnalyticsData, _user.ToJson());
}

void WexaAnalytics::StartSession() {
  WexaGRPC::Instance().InitFromProtocol();
  const std::string version = DeviceDataUtil::AppVersion();
  if (SettingsStorage::HasKey(Constants::AppVersion))
    _storedAppVersion = SettingsStorage::GetString(Constants::AppVersion);
  // Taken before the current version overwrites the stored one below. With nothing stored it
  // equals version, so a first run reports no update.
  const std::string lastVersion = _storedAppVersion.value_or(version);
  if (lastVersion != version) AnalyticsGRPC::Send(AppUpdateEvent(lastVersion, version));
  SettingsStorage::SetString(Constants::AppVersion, version);

  Log::Info("Init", "Initializing Analytics. IsFirstSession: {} Sessions: {}",
            StringUtils::TrueOrFalse(_isFirstSession), _user.AmountSession);
  if (_isFirstSession) {
    AnalyticsGRPC::Send(FirstOpenEvent(_user.FirstTouchTimestamp));
  } else {
    // A new record already starts at 1, while a returning one that holds 4 becomes 5 before the
    // start event carries it.
    IncreaseSessionNumber();
  }
  AnalyticsGRPC::Send(SessionStartEvent(_sessionId, _user.AmountSession));
  Log::Info("Init", "User ID: {}", _user.UserId);
}

Routine WexaAnalytics::RoutineTasks() {
  while (true) {
    co_await Wait(kTaskInterval);
    _sessionCounter.Check();
    _lowPerfTicker.Tick();
  }
}

void WexaAnalytics::OnPause(bool paused) {
  HandleApplicationOnBackground(paused);
  // On return the time away must be booked first, or Check would take it for play. On pause the
  // stretch has just been reported, so Check finds almost nothing.
  _sessionCounter.Check();
}

void WexaAnalytics::HandleApplicationOnBackground(bool pause) {
  if (pause) {
    _backgroundSince = Time::UnixMs();
    _sessionCounter.OnApplicationResignOrPause();
  } else if (_backgroundSince > 0) {
    // Reached only after a pause has been seen. _backgroundSince keeps its value, because the
    // app-open code reads it to work out how long the player was away.
    _levelBackgroundMs = Time::UnixMs() - _backgroundSince;
    Log::Debug("HandleApplicationOnBackground", "Time spent in background: {} seconds",
               _levelBackgroundMs / 1000);
    _sessionCounter.SetTimeSpentInBackground(_levelBackgroundMs / 1000);
  }
}

void WexaAnalytics::GameConfigFetched() {
  const WexaGameConfig& config = WexaGameConfig::Instance();
  if (SettingsStorage::HasKey(Constants::WasStepbackSamplingUser)) {
    if (_user.AmountSession >= config.GetIntValue(GlobalConfigKeys::StepbackSamplingResetInSessions)) {
      SettingsStorage::Delete(Constants::WasStepbackSamplingUser);
    } else {
      _stepbackSamplingUser = true;
    }
  }
  // Not from the game's generator: when the answer arrives must not change how a level plays.
  std::random_device random;
  // Draws 0 to 99, so a percentage of 10 picks the values 0 to 9, while 0 picks nobody and 100
  // everybody.
  if (std::uniform_int_distribution(0, 99)(random) <
      config.GetIntValue(GlobalConfigKeys::LineItemSamplingPercentage)) {
    _lineItemSamplingUser = true;
    Log::Debug("GameConfigFetched", "CONGRATS! You have been selected as a line item sampling user");
  }
}

void WexaAnalytics::SetAdvertisingIdentifier(const std::string& id) {
  // The flag stays up for the rest of the run, even when another id follows.
  _isLat |= id == kZeroAdvertisingId;
  Log::Debug("SetAdvertisingIdentifier", "Set IDFA to {} IsLAT: {}", id, StringUtils::TrueOrFalse(_isLat));
  _user.AdvertisingIdentifier = id;
  SaveUserData();
}

void WexaAnalytics::IncreaseSessionNumber() {
  ++_user.AmountSession;
  SaveUserData();
}

int WexaAnalytics::GetDaysPassedSinceInstall() const {
  using namespace std::chrono;
  // Whole 24-hour periods since the first touch, not calendar days: 47 hours give 1.
  return static_cast<int>(
      duration_cast<days>(milliseconds(Time::UnixMs() - _user.FirstTouchTimestamp)).count());
}

Task<std::string> WexaAnalytics::GetUserAbGroupAsync() {
  // The first answer is stored, so later calls return it without probing again.
  if (!SettingsStorage::HasKey(kAbGroupKey)) {
    const bool connected = co_await InternetConnectionUtils::CheckConnectivity();
    SettingsStorage::SetString(kAbGroupKey, connected ? "internet_on" : "internet_off");
  }
  co_return SettingsStorage::GetString(kAbGroupKey);
}

}  // namespace Hometide::Wexa
