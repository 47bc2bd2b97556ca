/*
 * Carries unary gRPC calls between the main thread and a collector thread that waits on the
 * completion queue. The main thread registers a call in Begin, starts it and waits for its done
 * flag; the collector sets that flag, and End then turns a bad status into an RpcError. The list
 * of calls is touched by the main thread alone and keeps each call's memory alive until gRPC has
 * finished with it.
 */
#include "kit/rpc/rpc_channel.h"

#include <grpcpp/create_channel.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "kit/rpc/rpc_error.h"
#include "platform/ping.h"

namespace Hometide::Wexa {
namespace {

// Left to itself gRPC waits up to two minutes before it dials a server again.
constexpr int kLongestReconnectWaitMs = 3000;

std::string CodeName(grpc::StatusCode code) {
  static constexpr std::array kNames{
      "OK",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
      "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
      "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
      "DataLoss", "Unauthenticated"};
  const auto index = static_cast<size_t>(code);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

/// Null when the roots that were asked for cannot be read: the system's must not stand in for them.
std::shared_ptr<grpc::Channel> Open(const Services::Endpoint& endpoint) {
  grpc::SslCredentialsOptions tls;
  if (const std::string path = Services::RootCertificates(); !path.empty()) {
    tls.pem_root_certs = ReadFile(path).value_or("");
    // An unreadable file and an empty one are treated alike, because gRPC takes empty roots as a
    // request for its default ones.
    if (tls.pem_root_certs.empty()) {
      LogWarning("Not connecting to {}: the root certificates in {} cannot be read", endpoint.host, path);
      return nullptr;
    }
  }
  grpc::ChannelArguments arguments;
  arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kLongestReconnectWaitMs);
  arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  if (endpoint.host == "localhost" || IsLoopbackAddress(endpoint.host))
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
  return grpc::CreateCustomChannel(endpoint.Target(), grpc::SslCredentials(tls), arguments);
}

}  // namespace

RpcChannel::RpcChannel(const Services::Endpoint& endpoint)
    : _channel(Open(endpoint)), _collector(&RpcChannel::CollectAnswers, this) {}

std::string RpcChannel::StateName() const {
  static constexpr std::array kNames{"Idle", "Connecting", "Ready", "TransientFailure", "Shutdown"};
  return kNames.at(_channel ? _channel->GetState(/*try_to_connect=*/false) : GRPC_CHANNEL_SHUTDOWN);
}

void RpcChannel::Shutdown() {
  if (!_collector.joinable()) return;
  // The order matters: cancelling makes the pending calls end soon, closing the queue lets Next
  // return false once they have been handed out, and only after the join may their memory go.
  for (const auto& call : _calls) call->context.TryCancel();
  _queue.Shutdown();
  _collector.join();
  _calls.clear();
  _channel.reset();
}

void RpcChannel::Begin(const std::shared_ptr<PendingCall>& call, Deadline deadline) {
  if (!_channel) throw RpcError(CodeName(grpc::UNAVAILABLE), "The channel is closed");
  if (deadline) call->context.set_deadline(std::chrono::system_clock::now() + *deadline);
  _calls.push_back(call);
}

void RpcChannel::End(const std::shared_ptr<PendingCall>& call) {
  // Also sweeps out finished calls whose routine was stopped while waiting. A routine that has yet
  // to see its finished call holds a pointer of its own.
  _calls.remove_if([](const auto& other) { return other->done.load(); });
  if (!call->status.ok()) throw RpcError(CodeName(call->status.error_code()), call->status.error_message());
}

void RpcChannel::CollectAnswers() {
  void* tag = nullptr;
  for (bool decoded = false; _queue.Next(&tag, &decoded);) {
    PendingCall& call = *static_cast<PendingCall*>(tag);
    // gRPC leaves the status at OK when the answer is rubbish.
    if (!decoded && call.status.ok()) call.status = {grpc::INTERNAL, "The answer cannot be decoded"};
    // Must stay the last access to the call: once the flag is set, the main thread may read the
    // status and free the memory.
    call.done = true;
  }
}

}  // namespace Hometide::Wexa
