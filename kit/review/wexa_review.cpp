/*
 * Asks the player to rate the game at the level or session set in the config. A review info is
 * requested at creation and kept until StartReview takes it and launches the store's flow; when
 * that ends without an error, the next info is requested. Show opens the kit's own panel or goes
 * straight to the store, and with the panel the store follows only after a yes. A mark in
 * SettingsStorage carries the fact of a shown review over to later runs.
 */
#include "kit/review/wexa_review.h"

#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/device_utils.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "kit/tracker/wexa_grpc.h"
#include "platform/store_review.h"

namespace Hometide::Wexa {
namespace {

// Switches off the level rule or the session rule in ShouldShowThisLevel.
constexpr int kOff = -1;
constexpr int kOwnPanelType = 0;

int Number(ConfigKey key) { return WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(key); }

}  // namespace

void WexaReview::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes().name = "_Wexa_Review";
  StartRoutine(GetReviewInfo());
}

bool WexaReview::ShouldShowThisLevel() const {
  const WexaAnalytics& analytics = WexaAnalytics::Instance();
  const UserData& user = analytics.User();
  const int level = Number(GlobalConfigKeys::RateUsShowLevel);
  const int session = Number(GlobalConfigKeys::RateUsShowSession);
  const bool shownBefore = SettingsStorage::HasKey(Constants::RateUs);
  // The session start has written this run's version by now; what counts is the one found stored.
  const std::optional<std::string>& storedVersion = analytics.StoredAppVersionBeforeThisRun();
  // With no stored version this is false, so a missing one does not count as an update.
  const bool versionChanged = storedVersion && *storedVersion != DeviceDataUtil::AppVersion();
  Log::Debug(
      "ShouldShowThisLevel",
      "Trying to show RateUS: ShowedBefore: {} ShowType: {} ShowLevel: {} ShowSession: {} PlayCount: {} "
      "CurrentSession: {}",
      StringUtils::TrueOrFalse(shownBefore), Number(GlobalConfigKeys::RateUsType), level, session,
      user.PlayCount, user.AmountSession);

  // A recorded review blocks the next request until the app version differs from the stored one.
  if (shownBefore && !versionChanged) return false;
  // Exactly one of the two rules must be on. With level 5 and session -1 the answer is yes when
  // SuccessfulLevels is 5; with level -1 and session 3, when the first level of session 3 has been
  // completed. With both on or both off it is no.
  if (session == kOff) return level != kOff && user.SuccessfulLevels == level;
  return level == kOff && user.AmountSession == session && analytics.counts.SessionCompletedLevelCount == 1;
}

void WexaReview::Show() {
  Log::Debug("Show", "Showing rate us");
  if (RateUsPanel && Number(GlobalConfigKeys::RateUsType) == kOwnPanelType) {
    RateUsPanel->Require<IRateUsPanel>().Open();
  } else {
    StartRoutine(StartReview());
  }
  AnalyticsGRPC::Send(RateUsImpressionEvent());
}

void WexaReview::OnYesButtonClicked() {
  ReportChoice(true);
  RateUsPanel->Require<IRateUsPanel>().OnYes(
      [self = Handle(this)] { self->StartRoutine(self->StartReview()); });
}

void WexaReview::OnNoButtonClicked() {
  RateUsPanel->Require<IRateUsPanel>().Close();
  ReportChoice(false);
}

void WexaReview::ReportChoice(bool yes) const {
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  analytics.LogRateUsChoice(analytics.User().AmountSession, _lastShowedLevel, yes);
}

Routine WexaReview::GetReviewInfo() {
  const StoreReview::Prepared prepared = co_await StoreReview::Instance().RequestReviewFlow();
  if (prepared.error.empty()) {
    _reviewInfo = prepared.info;
  } else {
    Log::Error("GetReviewInfoAndroid", "{}", prepared.error);
  }
}

Routine WexaReview::StartReview() {
  // Taken out at once, so that a second call during the launch finds nothing and does not launch
  // the same info twice.
  const std::optional<std::string> info = std::exchange(_reviewInfo, std::nullopt);
  if (!info) {
    Log::Warn("StartReview", "StartReview - No Review Info");
    co_return;
  }
  const std::string error = co_await StoreReview::Instance().LaunchReviewFlow(*info);
  if (!error.empty()) {
    Log::Info("StartReview", "StartReview - {}", error);
    co_return;
  }
  ReviewShown();
  co_await GetReviewInfo();
}

void WexaReview::ReviewShown() {
  if (SettingsStorage::HasKey(Constants::RateUs)) return;
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  analytics.FirebaseSink().LogRateUs("new_player");
  _lastShowedLevel = analytics.User().PlayCount;
  SettingsStorage::SetString(Constants::AppVersion, DeviceDataUtil::AppVersion());
  SettingsStorage::SetInt(Constants::RateUs, 1);
}

}  // namespace Hometide::Wexa
