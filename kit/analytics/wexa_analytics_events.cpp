/*
 * Turns calls from the game and the ad code into events for the tracker, through AnalyticsGRPC,
 * and for Firebase, through _firebase; some go to both, others to one. Along the way it keeps the
 * run's counters and the user record up to date: a win passes through CountWin, a missed ad
 * request through OnImpressionRequested, and a loaded ad through OnAdLoad. LogLevelEvent needs a
 * Start before a Success to measure the duration itself.
 */
#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "kit/hooks.h"
#include "kit/tracker/wexa_grpc.h"
#include "kit/wexa_command_buffer.h"

namespace Hometide::Wexa {
namespace {

using StringUtils::GetAdType;

// Each value becomes a _d suffix in LogInstallDateRelatedEvents, and its event stays open until
// more than that many full days have passed.
constexpr int kEventDaySpans[] = {0, 1, 3, 7};

// The start and finish statistics share these six parameters, so both describe a level under the
// same names.
ExtraParams LevelStatistics(int number, const std::string& name, int count, const std::string& difficulty,
                            int loop, const std::string& type) {
  return {{"level_number", number},   {"level_name", name}, {"level_count", count},
          {"level_diff", difficulty}, {"level_loop", loop}, {"level_type", type}};
}

/// For an event whose parameters are all texts, and so the same for both sinks.
void SendToBoth(const FirebaseHandler& firebase, const EventBase& event) {
  // The event is built once: the tracker takes it whole, and Firebase gets its data as parameters
  // under the same event name.
  AnalyticsGRPC::Send(event);
  firebase.LogEvent(event.EventType, ExtraParams(event.EventData.begin(), event.EventData.end()));
}

}  // namespace

// Levels

void WexaAnalytics::LogLevelEvent(int progress, const NumberOrText& level, LevelStatus status,
                                  std::optional<double> duration, const ExtraParams& extraParams) {
  WexaCommandBuffer::Instance().OnLevelEvent();
  // Stays 0 for a status other than Success.
  float seconds = 0;
  if (status == LevelStatus::Start) {
    // CountWin subtracts this value, so time away from before the start must not be charged to the
    // new level.
    _levelBackgroundMs = 0;
    _levelStartTime = Time::UnixMs();
    _lowPerfTicker.SetLevel(ParameterText(AsParameter(level)));
  } else if (status == LevelStatus::Success) {
    // This raises _user.Progress, but progress is a copy. When the shorter overload passes a
    // record's 7, the event still says 7 while the record moves on to 8.
    seconds = CountWin(duration);
    WexaAds::Instance().GetAdConditions().OnLevelSuccess();
  } else if (status == LevelStatus::Fail) {
    // Grows until CountWin clears it, so it holds the current losing streak of this run.
    ++counts.SessionCurrentFailedLevelCount;
    WexaAds::Instance().GetAdConditions().OnLevelFailed();
  }

  AnalyticsGRPC::Send(LevelEvent(progress, level, status, seconds, extraParams));
  const ExtraParams own = {{"progress", progress},
                           {"level", AsParameter(level)},
                           {"status", static_cast<int>(status)},
                           {"duration", seconds}};
  _firebase.LogEvent("level_event", Joined(own, extraParams));
  // Runs last, so a handler finds a win already counted and saved.
  Hooks::Instance().levelEventLogged(status);
}

void WexaAnalytics::LogLevelEvent(const NumberOrText& level, LevelStatus status,
                                  const ExtraParams& extraParams) {
  LogLevelEvent(_user.Progress, level, status, std::nullopt, extraParams);
}

float WexaAnalytics::CountWin(std::optional<double> reportedDuration) {
  ++counts.SessionCompletedLevelCount;
  counts.SessionCurrentFailedLevelCount = 0;
  ++_user.PlayCount;
  ++_user.SuccessfulLevels;
  ++_user.Progress;
  SaveUserData();
  // Once this run has logged a Start, the reported duration is ignored. With neither of them the
  // result is 0.
  if (!_levelStartTime) return static_cast<float>(reportedDuration.value_or(0));
  // The subtraction is done in 64-bit integers, since a float cannot hold Unix milliseconds
  // exactly. From 1000000 to 1065500 with 5500 spent away leaves 60000, which is 60 seconds.
  return static_cast<float>(Time::UnixMs() - *_levelStartTime - _levelBackgroundMs) / 1000;
}

void WexaAnalytics::LogLevelStartStatistics(int levelNumber, const std::string& levelName, int levelCount,
                                            const std::string& levelDifficulty, int levelLoop,
                                            const std::string& levelType) {
  _firebase.LogEventWithAbGroup("level_start", LevelStatistics(levelNumber, levelName, levelCount,
                                                               levelDifficulty, levelLoop, levelType));
}

void WexaAnalytics::LogLevelFinishStatistics(int levelNumber, const std::string& levelName, int levelCount,
                                             const std::string& levelDifficulty, int levelLoop,
                                             const std::string& levelType, const std::string& result,
                                             int time, int retryCount) {
  const ExtraParams level =
      LevelStatistics(levelNumber, levelName, levelCount, levelDifficulty, levelLoop, levelType);
  // The finish adds three parameters of its own to the shared six, and retryCount goes out under
  // the name "continue".
  _firebase.LogEventWithAbGroup(
      "level_finish", Joined(level, {{"result", result}, {"time", time}, {"continue", retryCount}}));
}

void WexaAnalytics::LogAbGroup() {
  _firebase.LogEventWithAbGroup("ab_group", {{"action", "add"}}, "ab_group_name");
}

// Ads

void WexaAnalytics::LogImpression(AdUnitType type, const AdInfo& ad, const std::string& rewardedPlace) {
  EventBase event = ImpressionEvent(type, ad);
  // The tracker gets a place only for a rewarded ad that names one, while Firebase is handed the
  // argument as it came.
  if (type == AdUnitType::Rewarded && !rewardedPlace.empty())
    event.AppendData("rewarded_place", rewardedPlace);
  AnalyticsGRPC::Send(event);
  _firebase.LogAdImpression(type, ad, rewardedPlace);
}

void WexaAnalytics::LogRealtimeRevenue(double revenue) {
  Log::Debug("LogRealtimeRevenue", "realtime_revenue: {}", StringUtils::ToText(revenue));
  _firebase.LogEvent("realtime_revenue", {{"currency", "USD"}, {"value", revenue}});
}

void WexaAnalytics::LogMissedOpportunity(AdUnitType type) {
  SendToBoth(_firebase, MissedOpportunityEvent(type));
}

void WexaAnalytics::LogAdRequest(AdUnitType type) { SendToBoth(_firebase, AdRequestEvent(type)); }

void WexaAnalytics::LogAdLoadStatistics(AdUnitType type, double seconds, const AdInfo& ad) {
  AnalyticsGRPC::Send(AdLoadEvent(type, seconds, ad));
  _firebase.LogEvent("ad_load", {{"type", GetAdType(type)},
                                 {"load_time", seconds},
                                 {"is_lat", StringUtils::OneOrZero(_isLat)},
                                 {"network", ad.networkName}});
  OnAdLoad(type);
}

void WexaAnalytics::LogLineItemEvent(const StepbackFillEvent& fill, bool success) {
  // Both sample flags start false and are set in GameConfigFetched, so nothing is logged here
  // before the config has arrived.
  if (!IsSamplingUser()) return;
  AnalyticsGRPC::Send(StepbackFill(fill, success));
  _firebase.LogLineItemEvent(fill, success);
}

void WexaAnalytics::SendVideoAvailableEvent(const VideoAdReport& report) {
  _firebase.SendVideoAvailableEvent(report);
  OnAdLoad(report.type);
}

void WexaAnalytics::SendVideoStartedEvent(AdUnitType type, const std::string& placement,
                                          const std::string& result) {
  // The member pointer picks the Firebase call, which lets both video events share one coroutine.
  // The send waits for the connection probe, so the event may leave after this method has
  // returned.
  StartRoutine(SendVideoEvent(&FirebaseHandler::SendVideoStartedEvent, {type, placement, result}));
}

void WexaAnalytics::SendVideoWatchEvent(AdUnitType type, const std::string& placement,
                                        const std::string& result) {
  StartRoutine(SendVideoEvent(&FirebaseHandler::SendVideoWatchEvent, {type, placement, result}));
}

// The report is taken by value because the coroutine can outlive the caller's temporary; a
// reference could dangle after the co_await.
Routine WexaAnalytics::SendVideoEvent(void (FirebaseHandler::*send)(const VideoAdReport&),
                                      VideoAdReport report) {
  report.connection = co_await InternetConnectionUtils::CheckConnectivity();
  (_firebase.*send)(report);
  OnAdLoad(report.type);
}

void WexaAnalytics::OnImpressionRequested(AdUnitType type) {
  WexaAds& ads = WexaAds::Instance();
  // A miss is a request made while no ad is ready. Banner and app-open requests are not counted.
  if (type == AdUnitType::Interstitial && !ads.IsInterstitialAvailable()) ++counts.SessionMissedInterCount;
  if (type == AdUnitType::Rewarded && !ads.IsRewardedLoaded(false)) ++counts.SessionMissedRewardedCount;
}

// Reached from load statistics, from available reports and from both video events once they are
// sent, so each of these ends a series of misses: three misses and then a load give 0. The other
// ad type keeps its count.
void WexaAnalytics::OnAdLoad(AdUnitType type) {
  if (type == AdUnitType::Interstitial) counts.SessionMissedInterCount = 0;
  if (type == AdUnitType::Rewarded) counts.SessionMissedRewardedCount = 0;
}

void WexaAnalytics::OnImpression(AdUnitType type) {
  switch (type) {
    case AdUnitType::Banner:
      // The first counter covers this run, while the one in the user record goes on across runs.
      ++counts.SessionBannerCount;
      ++_user.AmountBannerImpressions;
      break;
    case AdUnitType::Interstitial:
      ++counts.SessionInterCount;
      ++_user.AmountInterstitialImpressions;
      break;
    case AdUnitType::Rewarded:
      ++counts.SessionRewardedCount;
      ++_user.AmountRewardedImpressions;
      break;
    // Leaves before the save, since nothing in the record has changed.
    case AdUnitType::AppOpen: return;
  }
  SaveUserData();
}

// Everything else

void WexaAnalytics::LogGenericEvent(const std::string& key) { SendToBoth(_firebase, GenericEvent(key)); }

void WexaAnalytics::LogGenericEventWithParams(const std::string& key, const ExtraParams& extraParams) {
  // The parameters may hold numbers, so Firebase gets them as given instead of as the texts that
  // SendToBoth would pass.
  AnalyticsGRPC::Send(GenericEventWithParams(key, extraParams));
  _firebase.LogEvent(key, extraParams);
}

void WexaAnalytics::LogRateUsChoice(int session, int level, bool choice) {
  AnalyticsGRPC::Send(RateUsChoiceEvent(session, level, choice));
}

void WexaAnalytics::LogSkinUnlock(const std::string& skinType, const std::string& skinName,
                                  const std::string& skinRarity, const std::string& unlockType) {
  _firebase.LogEventWithAbGroup("skin_unlock", {{"skin_type", skinType},
                                                {"skin_name", skinName},
                                                {"skin_rarity", skinRarity},
                                                {"unlock_type", unlockType}});
}

void WexaAnalytics::LogTutorialStatistics(const std::string& tutorialName) {
  _firebase.LogEvent("tutorial", {{"step_name", tutorialName}});
}

void WexaAnalytics::LogMarketEvent(const std::string& type, const NumberOrText& id, double cost) {
  AnalyticsGRPC::Send(MarketEvent(type, id, cost));
  _firebase.LogEvent("market", {{"type", type}, {"id", AsParameter(id)}, {"cost", cost}});
}

void WexaAnalytics::LogInAppPurchase(const std::string& productName, const std::string& currency,
                                     double price, bool validated) {
  // A purchase that was not validated is logged too, and Firebase then sees "valid" as 0.
  AnalyticsGRPC::Send(InAppPurchaseEvent(productName, currency, price, validated));
  _firebase.LogEvent(
      "iap",
      {{"product", productName}, {"currency", currency}, {"price", price}, {"valid", validated ? 1 : 0}});
}

void WexaAnalytics::LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                            const std::string& creative) {
  SendToBoth(_firebase, CrossPromoImpressionEvent(gameId, gameName, creative));
}

void WexaAnalytics::LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                                       const std::string& creative) {
  SendToBoth(_firebase, CrossPromoClickEvent(gameId, gameName, creative));
}

void WexaAnalytics::LogSessionDisruptEvent(float seconds) {
  // SessionCounter calls this with the foreground seconds since its last report.
  AnalyticsGRPC::Send(SessionDisruptEvent(seconds));
}

void WexaAnalytics::LogLowPerformanceEvent(const std::string& level, float fps, int threshold) {
  AnalyticsGRPC::Send(LowPerformanceEvent(level, fps, threshold));
}

void WexaAnalytics::LogInstallDateRelatedEvents(const std::string& eventPrefix,
                                                std::span<const int> progressSpan, int eventProgress) {
  // The span is a list of exact values, not a range: {10, 20} lets 10 through but not 15.
  if (std::ranges::count(progressSpan, eventProgress) == 0) return;
  for (const int days : kEventDaySpans) {
    const std::string key = fmt::format("{}{}_d{}", eventPrefix, eventProgress, days);
    // The suffix is a deadline. With prefix LEVEL, progress 10 and 2 days passed, d0 and d1 are
    // skipped while LEVEL10_d3 and LEVEL10_d7 can still go out. On day 0 all four can.
    if (days < GetDaysPassedSinceInstall() || SettingsStorage::GetInt(key) != 0) continue;
    // The event key doubles as the stored mark, which keeps later runs from sending the same event
    // again.
    SettingsStorage::SetInt(key, 1);
    LogGenericEvent(key);
  }
}

}  // namespace Hometide::Wexa
