/*
 * Turns the consent block of the cached game-config answer into a session result, at once or after
 * a question to the player. Start stores the completion and reaches Finish on three of its four
 * paths; on the fourth, the completion waits in _completeAction until GiveConsent brings the
 * answer.
 */
#include "kit/consent/gdpr.h"

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/hooks.h"
#include "kit/tracker/wexa_grpc.h"
#include "protocol/gameconfig/localization_text.h"

namespace Hometide::Wexa {

void GDPR::Start(Completion onComplete) {
  _completeAction = std::move(onComplete);
  const auto block = WexaGameConfig::Instance().CachedGDPRConsentResponse;
  if (!block) {
    Log::Debug("Start", "GDPR does not seem to be applicable");
    // The defaults apply here: NeedsConsent false and AdsConsent true.
    Finish({});
  } else if (block->has_consent()) {
    if (!block->ads_consent()) Hooks::Instance().supportBannerNeeded();
    Finish({block->needs_consent(), block->ads_consent()});
  } else if (!block->needs_consent()) {
    Finish({});
  } else {
    SettingsStorage::SetString(Constants::GDPRPrefKey, ToStoredText(block->localization()));
    Hooks::Instance().consentQuestionNeeded();
    WexaAnalytics::Instance().LogGenericEvent("gdpr_consent_screen_show");
  }
}

void GDPR::GiveConsent(bool adsConsent) {
  Finish({.NeedsConsent = true, .AdsConsent = adsConsent});
  WexaGameConfig::Instance().GDPRSetConsent(adsConsent);
  AnalyticsGRPC::Send(GDPRGaveConsentEvent(adsConsent));
}

void GDPR::Finish(Wexa::SessionConsentResult result) {
  SessionConsentResult = result;
  // The result is stored first, so the completion can already read it from the member. The
  // exchange empties _completeAction before the call, so a further GiveConsent without a new Start
  // updates the result but runs nothing.
  if (const Completion complete = std::exchange(_completeAction, {})) Guarded([&] { complete(result); });
}

}  // namespace Hometide::Wexa
