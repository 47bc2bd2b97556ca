/*
 * Turns events into JSON and back, for the offline buffer and for the log. ForEachMember is the
 * one list of plain members: writing and reading both walk it with different visitors, so a key
 * changed there changes in both directions at once. The stored form adds a "$type", from which
 * Read recovers the class; the logged form leaves it out and masks the tokens. The two text lists,
 * event data and user properties, are handled beside that walk.
 */
#include "kit/tracker/event_json.h"

#include "kit/foundation/json.h"
#include "kit/foundation/log.h"

namespace Hometide::Wexa {
namespace {

/// In the order of `EventClass`.
constexpr std::array<std::string_view, static_cast<size_t>(EventClass::UserEngagement) + 1> kClassNames{
    "AdExpiredEvent",       "AdLoadEvent",
    "AdRequestEvent",       "AppUpdateEvent",
    "CrossPromoClickEvent", "CrossPromoImpressionEvent",
    "FirstOpenEvent",       "GDPRGaveConsentEvent",
    "GenericEvent",         "GenericEventWithParams",
    "ImpressionEvent",      "InAppPurchaseEvent",
    "LevelEvent",           "LowPerformanceEvent",
    "MarketEvent",          "MissedOpportunityEvent",
    "RateUsChoiceEvent",    "RateUsImpressionEvent",
    "SessionDisruptEvent",  "SessionStartEvent",
    "StepbackFill",         "UserEngagement"};

/// Visits the event's plain members; `visitorOf` makes a visitor of a JSON object.
template <class Event, class VisitorOf>
void ForEachMember(Event& event, Json& object, VisitorOf visitorOf) {
  const auto member = visitorOf(object);
  member("event_id", event.Id);
  member("event_timestamp", event.Time);
  member("event_type", event.EventType);
  member("user_id", event.UserId);
  member("first_event_timestamp", event.FirstEventTimestamp);

  // The subscript adds a key that is missing, so the object cannot be const even when it is only
  // read.
  const auto device = visitorOf(object["device"]);
  device("model", event.Device.DeviceModel);
  device("operating_system", event.Device.OperatingSystem);
  device("operating_system_version", event.Device.OperatingSystemVersion);
  device("language", event.Device.DeviceLanguage);
  device("device_id", event.Device.DeviceId);
  device("carrier", event.Device.Carrier);
  device("locale", event.Device.Locale);
  device("is_tablet", event.Device.IsTablet);

  const auto app = visitorOf(object["app_info"]);
  app("id", event.App.Id);
  app("app_version", event.App.AppVersion);
  app("engine_version", event.App.EngineVersion);
  app("sdk_version", event.App.SdkVersion);
  app("game_id", event.App.MorrowGameId);

  member("platform", event.Platform);
}

auto WriterOf(Json& object) {
  return [&object](const char* name, const auto& value) { object[name] = value; };
}

Json WriteTexts(const EventBase::Texts& texts) { return Json::object_t(texts.begin(), texts.end()); }

EventBase::Texts ReadTexts(const Json& object) {
  EventBase::Texts texts;
  // A null becomes an empty text. A value that is neither null nor a string throws, and
  // EventsFromStoredJson then drops the whole event.
  for (const auto& [key, value] : object.items())
    texts.emplace_back(key, value.is_null() ? "" : value.get<std::string>());
  return texts;
}

std::string Write(const EventBase& event, Json object) {
  ForEachMember(event, object, WriterOf);
  object["event_data"] = WriteTexts(event.EventData);
  object["user_properties"] = WriteTexts(event.UserProperties);
  return Dump(object);
}

EventBase Read(Json& object) {
  // The position in the table is the class: "AdRequestEvent" stands at index 2 and becomes the
  // EventClass of value 2. Renaming an entry would make events stored under the old name unknown.
  const auto name = std::ranges::find(kClassNames, object.at("$type").get<std::string>());
  if (name == kClassNames.end()) throw std::invalid_argument("its class is unknown");
  EventBase event{.Class = static_cast<EventClass>(name - kClassNames.begin())};
  ForEachMember(event, object, ReaderOf);
  // The offline buffer removes its entries by id, so an event without one is refused.
  if (event.Id.empty()) throw std::invalid_argument("it has no id");
  event.EventData = ReadTexts(object["event_data"]);
  event.UserProperties = ReadTexts(object["user_properties"]);
  return event;
}

void MaskValue(EventBase::Texts& texts, std::string_view secretKey) {
  for (auto& [key, value] : texts) {
    // An empty value stays empty, so the log still shows that there was no token.
    if (key == secretKey && !value.empty()) value = "***";
  }
}

}  // namespace

std::string ToStoredJson(const EventBase& event) {
  return Write(event, {{"$type", kClassNames.at(static_cast<size_t>(event.Class))}});
}

std::vector<EventBase> EventsFromStoredJson(std::string_view text) {
  Json elements = Json::parse(text);
  if (!elements.is_array()) throw std::invalid_argument("A JSON array was expected");
  std::vector<EventBase> events;
  for (Json& element : elements) {
    // The handler sits inside the loop, so a damaged element costs only itself and the rest are
    // still read.
    try {
      events.push_back(Read(element));
    } catch (const std::exception& error) {
      Log::Warn("LoadOfflineBuffer", "Dropping a stored event: {}", error.what());
    }
  }
  return events;
}

std::string ToLoggedJson(EventBase event) {
  // The event was passed by value, so the masking does not reach the caller's copy.
  MaskValue(event.UserProperties, "fcm_token");
  MaskValue(event.EventData, "token");
  return Write(event, Json::object());
}

}  // namespace Hometide::Wexa
