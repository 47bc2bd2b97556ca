#pragma once

#include <memory>
#include <unordered_set>

#include "kit/analytics/event_base.h"
#include "kit/foundation/auto_singleton.h"
#include "kit/rpc/retry.h"
#include "kit/tracker/offline_buffer.h"

namespace Hometide::Wexa {

class RpcChannel;

/// Delivers events to the tracker, at least once each. An event is stored when it is accepted and forgotten
/// only when its call has returned. Without a tracker, nothing is accepted.
class WexaGRPC : public AutoSingletonComponent<WexaGRPC> {
public:
  /// Keeps one message well below a server's usual limit of 4 MB.
  static constexpr size_t kLargestBatch = 500;

  WexaGRPC();
  ~WexaGRPC() override;

  /// Takes up the events of earlier runs. They go out with the next event that finds a network.
  void InitFromProtocol();

  /// Returns at once. An id that was accepted before in this run is dropped.
  void Send(const EventBase& event);

  /// Cancels the retries and the calls in flight. Their events stay stored.
  void DisconnectFromTracker();

protected:
  void OnCreate() override;

  void OnLateFrame() override { _buffer.Save(); }

  void OnQuit() override { DisconnectFromTracker(); }

private:
  Routine SendRoutine(EventBase event);
  Routine FlushFailedEvents();
  Routine SendAsync(EventBase event);
  Routine SendAllAsync(std::vector<EventBase> batch);

  std::unique_ptr<RpcChannel> _connection;
  CircuitBreaker _circuitBreaker;
  OfflineBuffer _buffer;
  /// Stored, and waiting for a network rather than being sent.
  std::vector<EventBase> _failedEvents;
  std::unordered_set<std::string> _acceptedIds;
};

namespace AnalyticsGRPC {

inline void Send(const EventBase& event) { WexaGRPC::Instance().Send(event); }

}  // namespace AnalyticsGRPC
}  // namespace Hometide::Wexa
