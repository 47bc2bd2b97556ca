/*
 * Starts the kit and passes the game's calls on to its objects. The load hook wires the conversion
 * tracker and creates the long-lived objects; Init then goes through MainObject. The VIP state is
 * a stored number, and level results reach the opt-in hooks when the configuration asks for it.
 */
#include "kit/wexa.h"

#include "engine/debug/debug_panel.h"
#include "engine/scene/resources.h"
#include "kit/ads/banner_background.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/conversion_value_tracker.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/wexa_app_open_screen.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/hooks.h"
#include "kit/main_object.h"
#include "kit/review/wexa_review.h"

namespace Hometide::Wexa {
namespace {

// Zero or less keeps both level hooks silent; from 1 up they run. It is read again at each level's
// end, so a value fetched later takes effect.
bool OptinFollowsLevels() {
  return WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(GlobalConfigKeys::OptinConfigWhere) > 0;
}

void ConnectConversionValueTracker() {
  Hooks& hooks = Hooks::Instance();
  ConversionValueTracker* tracker = &ConversionValueTracker::Instance();
  hooks.analyticsStarted.Add(tracker, &ConversionValueTracker::Init);
  hooks.levelEventLogged.Add(tracker, &ConversionValueTracker::OnLevel);
  hooks.sessionChanged.Add(tracker, &ConversionValueTracker::OnSessionChange);
}

}  // namespace

void AutoInitialize::OnLoadBeforeScene() {
  // Wired before the objects below are created, so that a hook raised while they start already
  // reaches the tracker.
  ConnectConversionValueTracker();
  MainObject::Instance();
  WexaAnalytics::Instance();
  WexaReview::Instance();
  BannerBackground::Instance();
  for (const char* name : {kRateUsTemplate, kConsentTemplate}) {
    if (const ObjectTemplate* screen = Resources<ObjectTemplate>::Load(name))
      Instantiate(*screen).KeepAcrossScenes();
  }
  WexaAppOpenScreen::Instance();
}

void Init() { MainObject::Instance().Init(); }

Slot<>& OnSDKInitComplete() { return MainObject::Instance().OnSDKInitComplete; }

void SetVIPUser() {
  if (IsVIPUser()) {
    Log::Warn("SetVIPUser", "User is already VIP!");
    return;
  }
  // Written before the ads are taken down, so that IsVIPUser is already true for code that runs
  // meanwhile.
  SettingsStorage::SetInt(Constants::VIPUserKey, 1);
  WexaAds::Instance().DestroyIntersitital();
  WexaAds::Instance().DestroyBanner();
}

bool IsVIPUser() { return SettingsStorage::GetInt(Constants::VIPUserKey) == 1; }

void OnLevelWin(int level) {
  if (OptinFollowsLevels()) Hooks::Instance().optinLevelWon(level);
}

void OnLevelLose(int level) {
  if (OptinFollowsLevels()) Hooks::Instance().optinLevelLost(level);
}

void ToggleDebugPanelTrigger(bool enabled) { DebugPanel::SetTriggerEnabled(enabled); }

}  // namespace Hometide::Wexa
