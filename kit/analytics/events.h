/*
 * Declares the functions that turn plain arguments into complete events, returned by value. An
 * event is stamped with its time and the current facts when its function runs, so it is best made
 * just before it is sent.
 */
#pragma once

#include "kit/analytics/event_base.h"
#include "kit/config/stepback.h"
#include "platform/mediation.h"

// The event catalogue: one function for each kind of event that the tracker knows.
namespace Hometide::Wexa {

// Sessions
EventBase FirstOpenEvent(int64_t timestamp);
EventBase AppUpdateEvent(const std::string& from, const std::string& to);
EventBase SessionStartEvent(int64_t sessionId, int sessionNumber);
EventBase SessionDisruptEvent(float seconds);
// Takes milliseconds; the duration of the event above is in seconds.
EventBase UserEngagement(double engagementMs, const std::string& origin = "switch");

// Play
EventBase LevelEvent(int progress, const NumberOrText& level, LevelStatus status, float duration,
                     const ExtraParams& extraParams = {});
// The caller judges that the rate is low. The event carries both numbers without comparing them.
EventBase LowPerformanceEvent(const NumberOrText& level, float fps, int threshold);
EventBase MarketEvent(const std::string& type, const NumberOrText& id, double cost);
EventBase InAppPurchaseEvent(const std::string& productName, const std::string& currency, double price,
                             bool validated);
EventBase GenericEvent(const std::string& name);
// If a key comes twice in the parameters, the first value is kept.
EventBase GenericEventWithParams(const std::string& name, const ExtraParams& parameters);

// Ads
EventBase AdRequestEvent(AdUnitType type);
// Adds the session's counts for the format, as they stand at the call.
EventBase AdLoadEvent(AdUnitType type, double seconds, const AdInfo& ad);
EventBase ImpressionEvent(AdUnitType type, const AdInfo& ad);
EventBase MissedOpportunityEvent(AdUnitType type);
// Made for both outcomes, with success as its status.
EventBase StepbackFill(const StepbackFillEvent& fill, bool success);
/// Throws when the ad side's message is malformed.
EventBase AdExpiredEvent(std::string_view json);
EventBase CrossPromoImpressionEvent(const std::string& gameId, const std::string& gameName,
                                    const std::string& creative);
EventBase CrossPromoClickEvent(const std::string& gameId, const std::string& gameName,
                               const std::string& creative);

// Prompts. The two about rating carry its remote settings.
EventBase GDPRGaveConsentEvent(bool consent);
EventBase RateUsImpressionEvent();
// Takes the session and level at which the prompt was shown, and the player's answer.
EventBase RateUsChoiceEvent(int showedSession, int showedLevel, bool choice);

}  // namespace Hometide::Wexa
