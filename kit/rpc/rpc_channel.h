#pragma once

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/completion_queue.h>
#include <grpcpp/support/async_unary_call.h>

#include <atomic>
#include <chrono>
#include <list>
#include <optional>
#include <thread>

#include "engine/core/routine.h"
#include "platform/services.h"

namespace Hometide::Wexa {

/// One TLS channel, whose calls routines can await. Its thread waits on the network and does nothing but mark
/// calls as done; everything else happens on the main thread.
class RpcChannel {
public:
  /// By the wall clock, from the moment of the call.
  using Deadline = std::optional<std::chrono::seconds>;

  template <class Stub, class Request, class Response>
  using Method = std::unique_ptr<grpc::ClientAsyncResponseReader<Response>> (Stub::*)(grpc::ClientContext*,
                                                                                      const Request&,
                                                                                      grpc::CompletionQueue*);

  /// Nothing is dialled before the first call.
  explicit RpcChannel(const Services::Endpoint& endpoint);

  ~RpcChannel() { Shutdown(); }

  /// Makes one unary call, such as `&Tracker::Stub::AsyncTrack`. Throws `RpcError` when it fails.
  template <class Stub, class Request, class Response>
  Task<Response> Call(Method<Stub, Request, Response> method, Request request, Deadline deadline) {
    const auto call = std::make_shared<TypedCall<Response>>();
    Begin(call, deadline);
    Stub stub(_channel);
    call->reader = (stub.*method)(&call->context, request, &_queue);
    call->reader->Finish(&call->response, &call->status, static_cast<PendingCall*>(call.get()));
    co_await WaitUntil([&call] { return call->done.load(); });
    End(call);
    co_return std::move(call->response);
  }

  /// "Idle", "Connecting", "Ready", "TransientFailure" or "Shutdown".
  std::string StateName() const;

  /// Cancels the calls in flight and waits for their end. Later calls fail at once.
  void Shutdown();

private:
  struct PendingCall {
    grpc::ClientContext context;
    grpc::Status status;
    std::atomic<bool> done = false;
  };

  template <class Response>
  struct TypedCall : PendingCall {
    Response response;
    std::unique_ptr<grpc::ClientAsyncResponseReader<Response>> reader;
  };

  void Begin(const std::shared_ptr<PendingCall>& call, Deadline deadline);
  void End(const std::shared_ptr<PendingCall>& call);
  void CollectAnswers();

  std::shared_ptr<grpc::Channel> _channel;
  grpc::CompletionQueue _queue;
  /// A call outlives a routine that is stopped while it waits.
  std::list<std::shared_ptr<PendingCall>> _calls;
  std::thread _collector;
};

}  // namespace Hometide::Wexa
