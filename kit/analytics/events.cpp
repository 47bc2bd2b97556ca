/*
 * Turns each kind of event into its class, its name and an ordered list of named values, and
 * passes them to EventBase::Create, which adds the common facts. The functions build and return;
 * sending is left to the caller. Some also read the live counts, the user or the remote settings,
 * so they should be called at the moment that the event describes. Flags pass through OneOrZero,
 * so they do not travel as the "True" or "False" of a bool parameter.
 */
#include "kit/analytics/events.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/json.h"
#include "kit/foundation/string_utils.h"

namespace Hometide::Wexa {
namespace {

using StringUtils::GetAdType;
using StringUtils::OneOrZero;

// Shared by both rating events, so that they carry the same three keys. The values are those in
// force when the event is made.
ExtraParams RateUsSettings() {
  const WexaGameConfig& config = WexaGameConfig::Instance();
  return {{"config_show_level", config.GetIntValueWithOverrideOrUnset(GlobalConfigKeys::RateUsShowLevel)},
          {"config_show_session", config.GetIntValueWithOverrideOrUnset(GlobalConfigKeys::RateUsShowSession)},
          {"config_show_type", config.GetIntValueWithOverrideOrUnset(GlobalConfigKeys::RateUsType)}};
}

// What the session has counted so far for one format. Banners have no count of missed chances.
ExtraParams SessionAdCounts(AdUnitType type) {
  const SessionCounts& counts = WexaAnalytics::Instance().counts;
  switch (type) {
    case AdUnitType::Banner: return {{"impression_count", counts.SessionBannerCount}};
    case AdUnitType::Interstitial:
      return {{"impression_count", counts.SessionInterCount},
              {"missed_count", counts.SessionMissedInterCount}};
    case AdUnitType::Rewarded:
      return {{"impression_count", counts.SessionRewardedCount},
              {"missed_count", counts.SessionMissedRewardedCount}};
    // An empty list leaves the event as it is when it is joined.
    default: return {};
  }
}

}  // namespace

// The time passed in is separate from the event's own Time, which Create takes from the clock.
EventBase FirstOpenEvent(int64_t timestamp) {
  return EventBase::Create(EventClass::FirstOpenEvent, "first_open", {{"first_open_time", timestamp}});
}

EventBase AppUpdateEvent(const std::string& from, const std::string& to) {
  return EventBase::Create(EventClass::AppUpdateEvent, "app_update", {{"from", from}, {"to", to}});
}

// The user properties have these two keys as well. Both stay, because AppendData looks for
// duplicates in EventData alone.
EventBase SessionStartEvent(int64_t sessionId, int sessionNumber) {
  return EventBase::Create(EventClass::SessionStartEvent, "session_start",
                           {{"session_id", sessionId}, {"session_number", sessionNumber}});
}

EventBase SessionDisruptEvent(float seconds) {
  return EventBase::Create(EventClass::SessionDisruptEvent, "session_disrupt", {{"time_spent", seconds}});
}

// This time is in milliseconds, while SessionDisruptEvent takes seconds.
EventBase UserEngagement(double engagementMs, const std::string& origin) {
  return EventBase::Create(EventClass::UserEngagement, "engagement",
                           {{"engagement_time_msec", engagementMs}, {"origin", origin}});
}

EventBase LevelEvent(int progress, const NumberOrText& level, LevelStatus status, float duration,
                     const ExtraParams& extraParams) {
  // The event's own values come first because the first value of a key is kept. For level 7, an
  // extra {"level", 9} is dropped and "7" stays, while extras with new keys follow "play_count".
  // The status goes as its number, from 0 for Fail to 4 for Continue, so reordering LevelStatus
  // would change what is sent.
  const ExtraParams own = {{"level", AsParameter(level)},
                           {"progress", progress},
                           {"duration", duration},
                           {"status", static_cast<int>(status)},
                           {"play_count", WexaAnalytics::Instance().User().PlayCount}};
  return EventBase::Create(EventClass::LevelEvent, "level_event", Joined(own, extraParams));
}

EventBase LowPerformanceEvent(const NumberOrText& level, float fps, int threshold) {
  return EventBase::Create(EventClass::LowPerformanceEvent, "low_performance",
                           {{"level", AsParameter(level)}, {"fps", fps}, {"threshold", threshold}});
}

// AsParameter keeps a number a number, but the tracker sees text either way: the id 12 and the id
// "12" both arrive as "12".
EventBase MarketEvent(const std::string& type, const NumberOrText& id, double cost) {
  return EventBase::Create(EventClass::MarketEvent, "market_purchase",
                           {{"type", type}, {"id", AsParameter(id)}, {"cost", cost}});
}

// A purchase that failed validation makes an event too; "valid" tells the two apart.
EventBase InAppPurchaseEvent(const std::string& productName, const std::string& currency, double price,
                             bool validated) {
  return EventBase::Create(
      EventClass::InAppPurchaseEvent, "iap",
      {{"product", productName}, {"currency", currency}, {"price", price}, {"valid", OneOrZero(validated)}});
}

// Without parameters EventData stays empty, and the event carries just the common facts.
EventBase GenericEvent(const std::string& name) { return EventBase::Create(EventClass::GenericEvent, name); }

EventBase GenericEventWithParams(const std::string& name, const ExtraParams& parameters) {
  return EventBase::Create(EventClass::GenericEventWithParams, name, parameters);
}

EventBase AdRequestEvent(AdUnitType type) {
  return EventBase::Create(EventClass::AdRequestEvent, "ad_request", {{"type", GetAdType(type)}});
}

// The session's counts follow the facts about the ad. A rewarded ad ends with "impression_count"
// and "missed_count", a banner with "impression_count" alone. The counts are read here, so an
// impression counted before this call is included.
EventBase AdLoadEvent(AdUnitType type, double seconds, const AdInfo& ad) {
  const ExtraParams load = {
      {"type", GetAdType(type)},        {"load_time", seconds},
      {"network", ad.networkName},      {"network_placement", ad.networkPlacement},
      {"placement", ad.placement},      {"creative_id", ad.creativeIdentifier},
      {"ad_unit", ad.adUnitIdentifier}, {"is_lat", OneOrZero(WexaAnalytics::Instance().IsLAT())}};
  return EventBase::Create(EventClass::AdLoadEvent, "ad_load", Joined(load, SessionAdCounts(type)));
}

// The event's name depends on the format. FirebaseHandler::LogAdImpression builds the same name
// and sends the same values, so a change here usually needs one there.
EventBase ImpressionEvent(AdUnitType type, const AdInfo& ad) {
  return EventBase::Create(EventClass::ImpressionEvent, GetAdType(type) + "_impression",
                           {{"creative_id", ad.creativeIdentifier},
                            {"network", ad.networkName},
                            {"placement_id", ad.networkPlacement},
                            {"revenue", ad.revenue}});
}

EventBase MissedOpportunityEvent(AdUnitType type) {
  return EventBase::Create(EventClass::MissedOpportunityEvent, "missed_opportunity",
                           {{"type", GetAdType(type)}});
}

// Successful and failed requests share one name and differ in "status". LineItemAdType maps the ad
// type of the line item to an AdUnitType first, since GetAdType takes that.
EventBase StepbackFill(const StepbackFillEvent& fill, bool success) {
  return EventBase::Create(EventClass::StepbackFill, "line_item_request",
                           {{"ad_type", GetAdType(LineItemAdType(fill.AdType))},
                            {"is_lat", OneOrZero(fill.IsLat)},
                            {"network", fill.Network},
                            {"line_item_name", fill.LineItemName},
                            {"duration", fill.Duration},
                            {"status", OneOrZero(success)},
                            {"fill_index", fill.FillIndex},
                            {"previous_fill_index", fill.PreviousFillIndex},
                            {"current_floor", fill.CurrentFloor},
                            {"previous_floor", fill.PreviousFloor}});
}

// The message has short keys of its own, such as "line" for the name of the line item. The
// StepbackFillEvent serves as a typed holder: its members decide how each value is read, and only
// the five read here go into the event.
EventBase AdExpiredEvent(std::string_view json) {
  const Json message = ParseObject(json);
  StepbackFillEvent item;
  ReadMember(message, "ad_type", item.AdType);
  ReadMember(message, "line", item.LineItemName);
  ReadMember(message, "network", item.Network);
  ReadMember(message, "stepback", item.Stepback);
  ReadMember(message, "is_lat", item.IsLat);
  return EventBase::Create(EventClass::AdExpiredEvent, "ad_expired",
                           {{"type", GetAdType(LineItemAdType(item.AdType))},
                            {"line_item_name", item.LineItemName},
                            {"network", item.Network},
                            {"stepback", item.Stepback},
                            {"is_lat", OneOrZero(item.IsLat)}});
}

EventBase CrossPromoImpressionEvent(const std::string& gameId, const std::string& gameName,
                                    const std::string& creative) {
  return EventBase::Create(EventClass::CrossPromoImpressionEvent, "cross_promo_impression",
                           {{"game_id", gameId}, {"game_name", gameName}, {"creative", creative}});
}

EventBase CrossPromoClickEvent(const std::string& gameId, const std::string& gameName,
                               const std::string& creative) {
  return EventBase::Create(EventClass::CrossPromoClickEvent, "cross_promo_click",
                           {{"game_id", gameId}, {"game_name", gameName}, {"creative", creative}});
}

// A refusal is recorded as well, in spite of the name; "consent" holds the answer.
EventBase GDPRGaveConsentEvent(bool consent) {
  return EventBase::Create(EventClass::GDPRGaveConsentEvent, "gdpr_gave_consent",
                           {{"consent", OneOrZero(consent)}});
}

EventBase RateUsImpressionEvent() {
  return EventBase::Create(EventClass::RateUsImpressionEvent, "rate_us_impression", RateUsSettings());
}

// The answer comes before the settings. The "config_" prefix keeps the configured level and
// session apart from those at which the prompt was shown, so neither list hides a value of the
// other.
EventBase RateUsChoiceEvent(int showedSession, int showedLevel, bool choice) {
  const ExtraParams answer = {
      {"showed_session", showedSession}, {"showed_level", showedLevel}, {"choice", OneOrZero(choice)}};
  return EventBase::Create(EventClass::RateUsChoiceEvent, "rate_us_choice", Joined(answer, RateUsSettings()));
}

}  // namespace Hometide::Wexa
