/*
 * Fills one category of the debug panel with buttons that act on the ads, the mediation debugger,
 * the privacy panel and the opt-in records. No state is kept here: a handler looks up what it acts
 * on when pressed, so registering the page touches none of those services.
 */
#include "screens/wexa_debug_options.h"

#include "engine/debug/debug_options.h"
#include "kit/ads/wexa_ads.h"
#include "kit/app_open/wexa_app_open_screen.h"
#include "screens/optin/idfa_optin_ui.h"
#include "screens/optin/optin_records.h"
#include "screens/privacy/gdpr_ui.h"

namespace Hometide::WexaDebugOptions {
namespace {

void TryShowInter() {
  WexaAds::Instance().ShowInterstitial({}, "test_debug_inter", /*ignoreConditions=*/true);
}

void TryShowRewarded() { WexaAds::Instance().ShowRewardedVideo({}, "test_debug_rewarded"); }

void ToggleAppOpenLoadingScreen() {
  // Asks the screen rather than keeping a flag, so the button still does the opposite when
  // something else showed or hid it.
  auto& screen = Wexa::WexaAppOpenScreen::Instance();
  screen.IsShowing() ? screen.Hide() : screen.Show();
}

// Only the live controller's test: once its flow has ended, only the stored answer goes.
void Clear() { OptinRecords(IDFAOptinUI::GetCurrentTestIdentifier()).Clear(); }

}  // namespace

void Register() {
  // Handlers run long after this returns, which is why none of them captures anything.
  DebugOptions::Category(kCategory)
      .AddButton("Try show inter", TryShowInter)
      .AddButton("Try show rewarded", TryShowRewarded)
      .AddButton("Hide banner", [] { WexaAds::Instance().HideBanner(); })
      .AddButton("Show mediation debugger", [] { Mediation::Instance().ShowMediationDebugger(); })
      .AddButton("Destroy banner", [] { WexaAds::Instance().DestroyBanner(); })
      .AddButton("Show banner", [] { WexaAds::Instance().ShowBanner(); })
      .AddButton("Show GDPR settings", [] { GDPRUI::Instance().ActivateSettingsPanel(); })
      .AddButton("Toggle app open loading screen", ToggleAppOpenLoadingScreen)
      .AddButton("Clear", Clear);
}

}  // namespace Hometide::WexaDebugOptions
