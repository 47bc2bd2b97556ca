/*
 * Assembles events for the tracker. Create stamps the id and the time, copies the facts about
 * device and app, lets SetUserProperties add those about the user, and appends the caller's
 * parameters last. The facts are read at that moment, so an event describes the state in which it
 * was made. Parameters and user properties are typed at first and become text through
 * ParameterText.
 */
#include "kit/analytics/event_base.h"

#include "engine/core/time.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/device/device_utils.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/string_utils.h"
#include "platform/device.h"
#include "platform/uuid.h"

namespace Hometide::Wexa {
namespace {

using StringUtils::OneOrZero;

// Designated initializers have to follow the order of the fields in DeviceData, so a field moved
// there must move here too.
DeviceData CurrentDevice() {
  const DeviceFacts& facts = Device::Instance().Facts();
  return {.DeviceModel = facts.model,
          .OperatingSystem = DeviceDataUtil::OperatingSystem(),
          .OperatingSystemVersion = DeviceDataUtil::OsVersion(),
          .DeviceLanguage = facts.language,
          .DeviceId = DeviceDataUtil::DeviceId(),
          .Carrier = DeviceUtils::GetCarrier(),
          .Locale = DeviceUtils::GetLocale(),
          .IsTablet = OneOrZero(DeviceUtils::IsTablet())};
}

AppInfo CurrentApp() {
  return {.Id = DeviceDataUtil::BundleId(),
          .AppVersion = DeviceDataUtil::AppVersion(),
          .EngineVersion = DeviceDataUtil::EngineVersion(),
          .SdkVersion = DeviceDataUtil::SDKVersion(),
          .MorrowGameId = DeviceDataUtil::GameId()};
}

// Built anew on each call, since the connection, the frame rate and the free space change during a
// session.
ExtraParams CurrentUserProperties() {
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  const UserData& user = analytics.User();
  const SampledEventParameters& sampled = SampledEventParameters::Instance();
  const DeviceFacts& facts = Device::Instance().Facts();
  return {{"session_id", analytics.GetSessionId()},
          {"session_number", user.AmountSession},
          {"advertising_id", user.AdvertisingIdentifier},
          {"is_lat", OneOrZero(user.AdvertisingIdentifier == kZeroAdvertisingId)},
          {"timezone_offset", Device::Instance().TimezoneOffsetSeconds()},
          {"free_diskspace", DeviceUtils::GetFreeDiskspace()},
          {"total_diskspace", DeviceUtils::GetTotalDiskspace()},
          {"push_notifications_status", OneOrZero(DeviceUtils::HasUserAllowedPushNotifications())},
          {"connection_state", OneOrZero(sampled.IsConnectedToInternet)},
          {"wifi_state", OneOrZero(sampled.IsConnectedViaWifi)},
          {"processor_frequency", facts.processorMegahertz},
          {"processor_count", facts.processorCount},
          {"processor_type", facts.processorType},
          {"avg_fps", sampled.AvgFps},
          {"att_status", static_cast<int>(DeviceUtils::GetAuthorizationTrackingStatus())},
          {"fcm_token", analytics.FirebaseSink().GetFCMToken()},
          {"firebase_instance_id", analytics.FirebaseSink().GetInstanceID()}};
}

}  // namespace

EventBase EventBase::Create(EventClass eventClass, std::string eventType, const ExtraParams& parameters) {
  EventBase event{.Class = eventClass,
                  .Id = NewUuid(),
                  .Time = Hometide::Time::UnixMs(),
                  .EventType = std::move(eventType),
                  .Device = CurrentDevice(),
                  .App = CurrentApp(),
                  .Platform = DeviceDataUtil::Platform()};
  // The user's id, first event time and properties are not among the initializers above; this call
  // fills them.
  event.SetUserProperties();
  // Going through AppendData means that of two parameters with one key the first wins: {"level",
  // 3} before {"level", 4} leaves "3".
  for (const auto& [key, value] : parameters) event.AppendData(key, value);
  return event;
}

void EventBase::AppendData(const std::string& key, const ParameterValue& value) {
  // The projection compares keys alone. The search is linear, and keeping a list preserves the
  // order of insertion.
  if (std::ranges::count(EventData, key, &Texts::value_type::first) == 0)
    EventData.emplace_back(key, ParameterText(value));
}

void EventBase::SetUserProperties() {
  const UserData& user = WexaAnalytics::Instance().User();
  UserId = user.UserId;
  FirstEventTimestamp = user.FirstTouchTimestamp;
  // Without this a second call would append every property again, as the loop below does not look
  // for duplicates.
  UserProperties.clear();
  for (const auto& [key, value] : CurrentUserProperties())
    UserProperties.emplace_back(key, ParameterText(value));
}

}  // namespace Hometide::Wexa
