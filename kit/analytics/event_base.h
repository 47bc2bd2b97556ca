#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/analytics/parameters.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// The entries of the event catalogue.
enum class EventClass {
  AdExpiredEvent,
  AdLoadEvent,
  AdRequestEvent,
  AppUpdateEvent,
  CrossPromoClickEvent,
  CrossPromoImpressionEvent,
  FirstOpenEvent,
  GDPRGaveConsentEvent,
  GenericEvent,
  GenericEventWithParams,
  ImpressionEvent,
  InAppPurchaseEvent,
  LevelEvent,
  LowPerformanceEvent,
  MarketEvent,
  MissedOpportunityEvent,
  RateUsChoiceEvent,
  RateUsImpressionEvent,
  SessionDisruptEvent,
  SessionStartEvent,
  StepbackFill,
  UserEngagement,
};

struct DeviceData {
  std::string DeviceModel;
  std::string OperatingSystem;
  std::string OperatingSystemVersion;
  std::string DeviceLanguage;
  std::string DeviceId;
  std::string Carrier;
  std::string Locale;
  std::string IsTablet;
};

struct AppInfo {
  std::string Id;
  std::string AppVersion;
  std::string EngineVersion;
  std::string SdkVersion;
  std::string MorrowGameId;
};

/// The facts that the kit's main object samples now and then for every event.
struct SampledEventParameters : AutoSingleton<SampledEventParameters> {
  bool IsConnectedToInternet = false;
  bool IsConnectedViaWifi = false;
  float AvgFps = 0;
};

/// One event for the tracker. The functions of `events.h` make them.
struct EventBase {
  /// In the order in which they were added, each key once.
  using Texts = std::vector<std::pair<std::string, std::string>>;

  /// Stamps a new event with its id, the time, and the facts about user, device and app.
  static EventBase Create(EventClass eventClass, std::string eventType, const ExtraParams& parameters = {});

  /// A key that the event holds already keeps its value.
  void AppendData(const std::string& key, const ParameterValue& value);
  /// Brings the user's id, first event time and properties up to date.
  void SetUserProperties();

  EventClass Class = EventClass::GenericEvent;
  std::string Id;
  int64_t Time = 0;  ///< Unix milliseconds, as is the next.
  int64_t FirstEventTimestamp = 0;
  std::string EventType;
  std::string UserId;
  DeviceData Device;
  AppInfo App;
  std::string Platform;
  Texts EventData;
  Texts UserProperties;
};

}  // namespace Hometide::Wexa
