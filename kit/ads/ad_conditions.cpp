/*
 * Decides whether an interstitial may show, from remote settings and from what has been shown and
 * played so far. The waiting times are checked first, then the pattern for lost levels, and last
 * whether a rewarded ad takes the interstitial's place. The display and level callbacks update the
 * times, the count and the level status that the next decision reads, so each of them has to be
 * reported here.
 */
#include "kit/ads/ad_conditions.h"

#include "engine/core/time.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"

namespace Hometide::Wexa {
namespace {

namespace Keys = GlobalConfigKeys;

constexpr const char* kTag = "AreConditionsMet";
constexpr const char* kIntervalTag = "GetCurrentAdInterval";

int Number(ConfigKey key) { return WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(key); }

/// Empty when the setting is not a list of integers.
std::vector<int> List(ConfigKey key) {
  // A malformed setting ends up like an empty one, which switches off the rule that reads it
  // instead of stopping the decision.
  try {
    return StringUtils::ParseIntList(WexaGameConfig::Instance().GetStringValueWithOverride(key));
  } catch (const std::exception& error) {
    Log::Debug(kTag, "{}: {}", key.key, error.what());
    return {};
  }
}

/// The last entry holds for everything beyond the list.
std::optional<int> Entry(ConfigKey key, int index) {
  const std::vector<int> list = List(key);
  if (list.empty()) return std::nullopt;
  // For the list 60, 45, 30, index 1 gives 45, index 5 gives 30 and index -1 gives 60.
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

std::optional<int> ListedInterval(AdConditions::AdIntervalConfig mode) {
  using enum AdConditions::AdIntervalConfig;
  const WexaAnalytics& analytics = WexaAnalytics::Instance();
  const UserData& user = analytics.User();
  switch (mode) {
    case TimeBased:
      Log::Debug(kIntervalTag, "TimeBased: Days since first_open: {}", analytics.GetDaysPassedSinceInstall());
      return Entry(Keys::AdIntervalDaysConfig, analytics.GetDaysPassedSinceInstall());
    case SessionBased:
      Log::Debug(kIntervalTag, "SessionBased: Number of Sessions: {}", user.AmountSession);
      // Session 1 reads the first entry; a count of 0 does too, through the clamp in `Entry`.
      return Entry(Keys::AdIntervalSessionsConfig, user.AmountSession - 1);
    case AdsBased:
      Log::Debug(kIntervalTag, "AdsBased: Number of inters: {}", user.AmountInterstitialImpressions);
      return Entry(Keys::AdIntervalAdsConfig, user.AmountInterstitialImpressions);
    case SessionAdBased:
      Log::Debug(kIntervalTag, "SessionAdBased: Number of inters: {}", analytics.counts.SessionInterCount);
      return Entry(Keys::AdIntervalSessionAdsConfig, analytics.counts.SessionInterCount);
    // Takes `Default` and also any number from the settings that names no mode. The caller then
    // uses the plain interval.
    default: return std::nullopt;
  }
}

const char* NameOf(LevelStatus status) {
  // The order must match the values of `LevelStatus`, which are the indices here. A value past the
  // end makes `at` throw.
  static constexpr std::array kNames{"Fail", "Success", "Start", "Restart", "Continue"};
  return kNames.at(static_cast<size_t>(status));
}

}  // namespace

bool AdConditions::AreConditionsMet() {
  // Comes first because the steps below can use up a turn of their lists. A request that is too
  // early must leave both lists where they are.
  if (IsTooSoon()) return false;
  const bool skips = LoseListSkips();
  if (ShowsRewardedInstead(skips)) return false;
  Log::Debug(kTag, "{}", skips ? "Lose Config: DON'T SHOW" : "Ad conditions pass");
  return !skips;
}

int AdConditions::GetCurrentAdInterval() {
  const std::optional<int> listed =
      ListedInterval(static_cast<AdIntervalConfig>(Number(Keys::AdIntervalConfigId)));
  // An empty or malformed list also ends here, not only a mode without one.
  return listed ? *listed : Number(Keys::InterstitialIntervalSeconds);
}

bool AdConditions::IsTooSoon() const {
  const float now = Time::RealNow();
  const int interval = GetCurrentAdInterval();
  const int grace = Number(Keys::RewardedGraceSeconds);
  Log::Debug(kTag,
             "Checking Ad Conditions: Interval: {} Now: {} Last Interstitial Time: {} Last Rewarded Time: {}",
             interval, now, _lastInterstitialShownTime, _lastRewardedShownTime);

  // A rewarded ad at 100 s with a grace of 30 leaves 10 s at 120. At exactly 0 this check passes,
  // while the one for the interval below still blocks.
  if (const float left = _lastRewardedShownTime + static_cast<float>(grace) - now; left > 0) {
    Log::Debug(kTag, "Rewarded Grace: {}/{} seconds left", left, grace);
    return true;
  }
  if (const float left = _lastInterstitialShownTime + static_cast<float>(interval) - now; left >= 0) {
    Log::Debug(kTag, "Inter Interval: {}/{} seconds left", left, interval);
    return true;
  }
  return false;
}

bool AdConditions::LoseListSkips() {
  const std::vector<int> list = List(Keys::LoseInterConfig);
  // Only a lost level moves along the list; after any other status the position stays as it is.
  if (list.empty() || _lastLevelStatus != LevelStatus::Fail) return false;
  // A 0 means skip. With the list 1, 0 the first loss shows an ad, the second skips it and the
  // third shows again. The index itself keeps growing, so the remainder also fits a list whose
  // length has changed.
  const bool skips = list[_lastLoseLevelIndex % list.size()] == 0;
  // A turn to show is not spent without an ad.
  if (skips || WexaAds::Instance().IsInterstitialAvailable()) ++_lastLoseLevelIndex;
  if (!skips) Log::Debug(kTag, "Lose Config: SHOW");
  return skips;
}

bool AdConditions::ShowsRewardedInstead(bool loseListSkips) {
  const std::vector<int> list = List(Keys::RewardedInterConfig);
  if (list.empty()) return false;
  const size_t index = _currentInterRewardedIndex % list.size();
  const int watched = _interImpressionsInRewardedInterval;
  const auto log = [&](const char* verdict, size_t loggedIndex) {
    Log::Debug(kTag,
               "{} Inters Watched since last interval rewarded: {} Current inter config: {} index: {} "
               "LastLevelStatus: {}",
               verdict, watched, list[index], loggedIndex, NameOf(_lastLevelStatus));
  };

  // An entry of 0 or less counts as 1, so at least one interstitial comes between two of these
  // rewarded ads. With the list 3, 2 the first takes three and the next two.
  if (watched < std::max(list[index], 1) || !WexaAds::Instance().IsRewardedLoaded(false)) {
    log("InterRewarded: :", index);
    return false;
  }
  // After anything but a won level, the setting must be 1 and the lose list must not have skipped
  // this turn.
  const bool allowedAfterLoss = Number(Keys::RewardedLoseConfig) == 1 && !loseListSkips;
  if (!allowedAfterLoss && _lastLevelStatus != LevelStatus::Success) {
    log("InterRewarded:", index);
    return false;
  }
  _currentInterRewardedIndex = (index + 1) % list.size();
  log("Showing Rewarded instead of Interstitial:", _currentInterRewardedIndex);
  WexaAds::Instance().ShowRewardedVideo({}, "sdk_interstitial");
  _interImpressionsInRewardedInterval = 0;
  return true;
}

void AdConditions::OnLevelSuccess() {
  _lastLevelStatus = LevelStatus::Success;
  // A win starts the lose pattern over, so the next loss reads its first entry.
  _lastLoseLevelIndex = 0;
}

void AdConditions::InterstitialDisplayed() {
  _lastInterstitialShownTime = Time::RealNow();
  ++_interImpressionsInRewardedInterval;
}

void AdConditions::RewardedVideoDisplayed(bool completed) {
  // A rewarded ad that was broken off starts no grace period.
  if (completed) _lastRewardedShownTime = Time::RealNow();
}

}  // namespace Hometide::Wexa
