#pragma once

#include <optional>
#include <span>

#include "kit/analytics/firebase_handler.h"
#include "kit/analytics/low_performance_indicator.h"
#include "kit/analytics/parameters.h"
#include "kit/analytics/session_counter.h"
#include "kit/analytics/user_data.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// Counters that begin at 0 in every run.
struct SessionCounts {
  int SessionBannerCount = 0;
  int SessionInterCount = 0;
  int SessionRewardedCount = 0;
  /// Requests that found no ad, since the last load.
  int SessionMissedInterCount = 0;
  int SessionMissedRewardedCount = 0;
  int SessionCompletedLevelCount = 0;
  /// Failures since the last success.
  int SessionCurrentFailedLevelCount = 0;
};

/// The one entry point for analytics. It owns the user record and the session, and hands each event to the
/// tracker, to Firebase or to both.
class WexaAnalytics : public AutoSingletonComponent<WexaAnalytics> {
public:
  // Levels

  /// `duration`, in seconds, is what a win reports when no level start was logged.
  void LogLevelEvent(int progress, const NumberOrText& level, LevelStatus status,
                     std::optional<double> duration = {}, const ExtraParams& extraParams = {});
  /// Takes the progress from the user record.
  void LogLevelEvent(const NumberOrText& level, LevelStatus status, const ExtraParams& extraParams = {});
  void LogLevelStartStatistics(int levelNumber, const std::string& levelName, int levelCount,
                               const std::string& levelDifficulty, int levelLoop,
                               const std::string& levelType);
  void LogLevelFinishStatistics(int levelNumber, const std::string& levelName, int levelCount,
                                const std::string& levelDifficulty, int levelLoop,
                                const std::string& levelType, const std::string& result, int time,
                                int retryCount);
  void LogAbGroup();

  // Ads

  void LogImpression(AdUnitType type, const AdInfo& ad, const std::string& rewardedPlace = "");
  void LogRealtimeRevenue(double revenue);
  void LogMissedOpportunity(AdUnitType type);
  void LogAdRequest(AdUnitType type);
  void LogAdLoadStatistics(AdUnitType type, double seconds, const AdInfo& ad);
  /// Only for a player in one of the two samples.
  void LogLineItemEvent(const StepbackFillEvent& fill, bool success);
  void SendVideoAvailableEvent(const VideoAdReport& report);
  /// These two probe the connection themselves.
  void SendVideoStartedEvent(AdUnitType type, const std::string& placement, const std::string& result);
  void SendVideoWatchEvent(AdUnitType type, const std::string& placement, const std::string& result);
  void OnImpressionRequested(AdUnitType type);
  /// For a game that wants its impressions counted; the kit does not call it.
  void OnImpression(AdUnitType type);

  // Everything else

  void LogGenericEvent(const std::string& key);
  void LogGenericEventWithParams(const std::string& key, const ExtraParams& extraParams);
  void LogRateUsChoice(int session, int level, bool choice);
  void LogSkinUnlock(const std::string& skinType, const std::string& skinName, const std::string& skinRarity,
                     const std::string& unlockType);
  void LogTutorialStatistics(const std::string& tutorialName);
  void LogMarketEvent(const std::string& type, const NumberOrText& id, double cost);

  void LogMarketClick() { LogGenericEvent("market_click"); }

  void LogInAppPurchase(const std::string& productName, const std::string& currency, double price,
                        bool validated);
  void LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                               const std::string& creative);
  void LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                          const std::string& creative);
  void LogSessionDisruptEvent(float seconds);
  void LogLowPerformanceEvent(const std::string& level, float fps, int threshold);
  /// When `eventProgress` is in the span: logs "PREFIX10_d3", once, for each day span that has not passed
  /// yet.
  void LogInstallDateRelatedEvents(const std::string& eventPrefix, std::span<const int> progressSpan,
                                   int eventProgress);

  // The user and the session

  const UserData& User() const { return _user; }

  bool IsFirstSession() const { return _isFirstSession; }

  /// "Wexa.AppVersion" as this run found it, before the session start wrote the current version there.
  const std::optional<std::string>& StoredAppVersionBeforeThisRun() const { return _storedAppVersion; }

  /// The player has limited ad tracking at some time in this run.
  bool IsLAT() const { return _isLat; }

  bool IsSamplingUser() const { return _lineItemSamplingUser || _stepbackSamplingUser; }

  int64_t GetSessionId() const { return _sessionId; }

  void SetSessionId(int64_t id) { _sessionId = id; }

  /// Unix milliseconds; 0 before the first time.
  int64_t LastAppWentIntoBackgroundTime() const { return _backgroundSince; }

  FirebaseHandler& FirebaseSink() { return _firebase; }

  void SetAdvertisingIdentifier(const std::string& id);
  void IncreaseSessionNumber();
  int GetDaysPassedSinceInstall() const;
  /// "internet_on" or "internet_off": whether the device was online when this was first asked.
  static Task<std::string> GetUserAbGroupAsync();
  void HandleApplicationOnBackground(bool pause);

  SessionCounts counts;

protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

private:
  void LoadUserData();
  void SaveUserData() const;
  void StartSession();
  Routine RoutineTasks();
  void GameConfigFetched();
  /// Returns the level's duration in seconds.
  float CountWin(std::optional<double> reportedDuration);
  Routine SendVideoEvent(void (FirebaseHandler::*send)(const VideoAdReport&), VideoAdReport report);
  void OnAdLoad(AdUnitType type);

  UserData _user;
  FirebaseHandler _firebase;
  SessionCounter _sessionCounter;
  LowPerformanceIndicator _lowPerfTicker;
  int64_t _sessionId = 0;
  int64_t _backgroundSince = 0;
  std::optional<int64_t> _levelStartTime;
  std::optional<std::string> _storedAppVersion;
  int64_t _levelBackgroundMs = 0;
  bool _isFirstSession = false;
  bool _isLat = false;
  bool _lineItemSamplingUser = false;
  bool _stepbackSamplingUser = false;
};

}  // namespace Hometide::Wexa

namespace Hometide {
using Wexa::WexaAnalytics;
}
