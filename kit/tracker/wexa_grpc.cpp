/*
 * Stores each new event, sends it over gRPC and forgets it once its call has returned. Without a
 * network, Send parks the event in a waiting list. With one, it starts SendRoutine, which waits
 * for the game's configuration, starts batches for what is parked and then the call for its own
 * event. InitFromProtocol fills the same list from disk. The set of accepted ids keeps an event
 * from entering twice by either way.
 */
#include "kit/tracker/wexa_grpc.h"

#include "analytics/analytics.grpc.pb.h"
#include "kit/config/wexa_game_config.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "kit/rpc/rpc_channel.h"
#include "kit/tracker/event_json.h"
#include "protocol/analytics/namespaces.h"

namespace Hometide::Wexa {
namespace {

using StringUtils::ValidUtf8;

constexpr std::chrono::seconds kDeadline(10);
constexpr const char* kSendTag = "SendRoutine";

void CopyTexts(const EventBase::Texts& texts, google::protobuf::Map<std::string, std::string>& map) {
  for (const auto& [key, value] : texts) map[ValidUtf8(key)] = ValidUtf8(value);
}

/// A server refuses a whole batch for one text that is not UTF-8, so every text is mended.
Proto::Event ToWire(EventBase& event) {
  event.SetUserProperties();
  if (Log::IsOn(LogLevel::Debug)) Log::Debug(kSendTag, "Sending {} {}", event.EventType, ToLoggedJson(event));

  Proto::Event wire;
  wire.set_id(ValidUtf8(event.Id));
  wire.set_type(ValidUtf8(event.EventType));
  wire.set_timestamp(event.Time);
  wire.set_userid(ValidUtf8(event.UserId));
  wire.set_firsteventtimestamp(event.FirstEventTimestamp);
  wire.set_platform(ValidUtf8(event.Platform));
  CopyTexts(event.EventData, *wire.mutable_eventdata());
  CopyTexts(event.UserProperties, *wire.mutable_userproperties());

  Proto::Device& device = *wire.mutable_device();
  device.set_deviceid(ValidUtf8(event.Device.DeviceId));
  device.set_model(ValidUtf8(event.Device.DeviceModel));
  device.set_operatingsystem(ValidUtf8(event.Device.OperatingSystem));
  device.set_operatingsystemversion(ValidUtf8(event.Device.OperatingSystemVersion));
  device.set_language(ValidUtf8(event.Device.DeviceLanguage));
  device.set_carrier(ValidUtf8(event.Device.Carrier));
  device.set_locale(ValidUtf8(event.Device.Locale));
  device.set_istablet(ValidUtf8(event.Device.IsTablet));

  Proto::AppInfo& app = *wire.mutable_appinfo();
  app.set_id(ValidUtf8(event.App.Id));
  app.set_appversion(ValidUtf8(event.App.AppVersion));
  app.set_engineversion(ValidUtf8(event.App.EngineVersion));
  app.set_sdkversion(ValidUtf8(event.App.SdkVersion));
  app.set_gameid(ValidUtf8(event.App.MorrowGameId));
  return wire;
}

}  // namespace

WexaGRPC::WexaGRPC() {
  // With no endpoint the pointer stays null. Send tests for that before it starts a routine, so
  // the routines below use the connection without a test.
  if (const Services::Endpoint endpoint = Services::Tracker(); endpoint.Exists()) {
    _connection = std::make_unique<RpcChannel>(endpoint);
  }
}

// Defined here because the header merely declares RpcChannel, and unique_ptr needs the whole type
// to delete it.
WexaGRPC::~WexaGRPC() = default;

void WexaGRPC::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
}

void WexaGRPC::InitFromProtocol() {
  if (!_connection) return;
  for (EventBase& event : _buffer.Load()) {
    if (_acceptedIds.insert(event.Id).second) _failedEvents.push_back(std::move(event));
  }
}

void WexaGRPC::Send(const EventBase& event) {
  // The insert is test and record in one. Ids are never taken out, so a second Send with a
  // delivered id is dropped too.
  if (!_connection || !_acceptedIds.insert(event.Id).second) return;
  _buffer.Add(event);
  if (InternetConnectionUtils::IsConnected()) {
    StartRoutine(SendRoutine(event));
    return;
  }
  _failedEvents.push_back(event);
  Log::Debug(kSendTag, "Added failed event {}", event.Id);
  Log::Debug(kSendTag, "Found {} failed events. Saving...", _failedEvents.size());
}

// The event is taken by value, since the routine goes on after Send has returned and the caller's
// object may be gone.
Routine WexaGRPC::SendRoutine(EventBase event) {
  co_await WaitUntil([] { return WexaGameConfig::Instance().GameConfigInitialized; });
  co_await FlushFailedEvents();
  StartRoutine(SendAsync(event));
  Log::Debug(kSendTag, "Sent {}", event.EventType);
}

Routine WexaGRPC::FlushFailedEvents() {
  // The list is emptied before the first pause. Routines for other events can run between the
  // batches, and would otherwise send the same ones again.
  const std::vector<EventBase> events = std::exchange(_failedEvents, {});
  // One batch a frame, so that a long buffer does not stall the game.
  for (std::span rest(events); !rest.empty();) {
    // 1,200 events go out as 500, 500 and 200, over three frames.
    const std::span batch = rest.first(std::min(rest.size(), kLargestBatch));
    rest = rest.subspan(batch.size());
    Log::Debug(kSendTag, "Sending {} events", batch.size());
    // The batch is copied because its call may be retried long after this routine, and the vector
    // behind the span, has ended.
    StartRoutine(SendAllAsync({batch.begin(), batch.end()}));
    co_await NextFrame();
    Log::Debug(kSendTag, "Sent {} events!", batch.size());
  }
}

Routine WexaGRPC::SendAsync(EventBase event) {
  const Proto::Event message = ToWire(event);
  co_await RetryForever(&_circuitBreaker, "SendAsync", [&]() -> Routine {
    co_await _connection->Call(&Proto::Tracker::Stub::AsyncTrack, message, kDeadline);
  });
  // Not reached when the routine is stopped during a retry, so the event stays stored for a later
  // run.
  _buffer.Remove({event.Id});
}

Routine WexaGRPC::SendAllAsync(std::vector<EventBase> batch) {
  Proto::Events message;
  std::vector<std::string> ids;
  // Moving the batch into a temporary frees the events when the loop ends, rather than holding
  // them beside the message through the retries.
  for (EventBase& event : std::exchange(batch, {})) {
    *message.add_events() = ToWire(event);
    ids.push_back(event.Id);
  }
  co_await RetryForever(&_circuitBreaker, "SendAllAsync", [&]() -> Routine {
    co_await _connection->Call(&Proto::Tracker::Stub::AsyncTrackAll, message, kDeadline);
  });
  _buffer.Remove(ids);
}

void WexaGRPC::DisconnectFromTracker() {
  static constexpr const char* kTag = "DisconnectFromTracker";
  if (!_connection) return;
  // Comes before the shutdown, so that no retry calls on a closed channel. Save then writes the
  // removals made since the last frame.
  StopAllRoutines();
  _buffer.Save();
  // Read before Shutdown can change it. It picks the log lines; the channel is shut down either
  // way.
  const std::string state = _connection->StateName();
  const bool orderly = state == "Ready" || state == "Idle";
  if (orderly) {
    Log::Debug(kTag, "Disconnecting from Tracker");
  } else {
    Log::Warn(kTag, "Couldnt disconnect because channel state was {}", state);
  }
  // The closed channel is kept, so that an event made during the quit is still stored.
  _connection->Shutdown();
  if (orderly) Log::Debug(kTag, "Done");
}

}  // namespace Hometide::Wexa
