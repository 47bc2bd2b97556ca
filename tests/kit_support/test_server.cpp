/*
 * Runs a generic gRPC server over TLS that takes calls to whatever method, records the requests it
 * reads and answers by the current mood. Serve drives the calls from a completion queue on its own
 * thread, while the public methods run on the caller's; mood, answers and calls are shared between
 * the two under one mutex. Stop takes the server down and Start builds a new one in the same
 * Service, so the mood, the answers and the recorded calls outlive a restart.
 */
#include "tests/kit_support/test_server.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <mutex>
#include <thread>

namespace Hometide {
namespace {

using Clock = std::chrono::system_clock;

// "/some.Service/Get" gives "Get". Without a slash rfind returns npos, npos + 1 wraps to 0 and the
// whole path is kept.
std::string RpcName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string BytesOf(const grpc::ByteBuffer& buffer) {
  grpc::Slice slice;
  return buffer.DumpToSingleSlice(&slice).ok() ? std::string(slice.begin(), slice.end()) : "";
}

}  // namespace

/// One thread serves every call, step by step.
struct TestServer::Service {
  struct Exchange {
    enum class Step { Accept, Read, Finish };

    Step step = Step::Accept;
    grpc::GenericServerContext context;
    grpc::GenericServerAsyncReaderWriter stream{&context};
    grpc::ByteBuffer request;
  };

  void Accept() {
    Exchange& next = exchanges.emplace_back();
    generic->RequestCall(&next.context, &next.stream, queue.get(), queue.get(), &next);
  }

  void Serve() {
    void* tag = nullptr;
    for (bool ok = false; queue->Next(&tag, &ok);) {
      const std::lock_guard lock(mutex);
      Exchange& exchange = *static_cast<Exchange*>(tag);
      // Events are still drained after Stop has set the flag, but no new operation may start on a
      // queue that is being shut down.
      if (!ok || stopping) continue;
      if (exchange.step == Exchange::Step::Accept) {
        // Posted before this call is read, so that another can arrive meanwhile. The list keeps
        // `exchange` valid as it grows.
        Accept();
        exchange.step = Exchange::Step::Read;
        exchange.stream.Read(&exchange.request, tag);
      } else if (exchange.step == Exchange::Step::Read) {
        exchange.step = Exchange::Step::Finish;
        Answer(exchange);
      }
    }
  }

  void Answer(Exchange& exchange) {
    Call& call = calls.emplace_back(exchange.context.method(), BytesOf(exchange.request));
    call.answered = mood == Mood::Answering;
    if (exchange.context.deadline() != Clock::time_point::max()) {
      call.deadlineSeconds = std::chrono::duration<float>(exchange.context.deadline() - Clock::now()).count();
    }
    if (mood == Mood::Failing) {
      exchange.stream.Finish({grpc::INTERNAL, "out of order"}, &exchange);
    } else if (mood != Mood::Silent) {
      // Each 0xFF promises a further byte, so protobuf cannot parse three of them as a message.
      const grpc::Slice answer(mood == Mood::Rubbish ? "\xFF\xFF\xFF" : answers[RpcName(call.path)]);
      exchange.stream.WriteAndFinish(grpc::ByteBuffer(&answer, 1), {}, grpc::Status::OK, &exchange);
    }
  }

  std::mutex mutex;
  Mood mood = Mood::Answering;
  std::map<std::string, std::string> answers;
  std::vector<Call> calls;
  bool stopping = false;

  std::unique_ptr<grpc::AsyncGenericService> generic;
  std::unique_ptr<grpc::ServerCompletionQueue> queue;
  std::unique_ptr<grpc::Server> server;
  std::list<Exchange> exchanges;
  std::thread thread;
};

TestServer::TestServer() : _service(std::make_unique<Service>()) { Start(); }

TestServer::~TestServer() { Stop(); }

void TestServer::Start() {
  grpc::SslServerCredentialsOptions tls;
  tls.pem_key_cert_pairs.push_back({certificate.key, certificate.pem});
  grpc::ServerBuilder builder;
  // Port 0 lets the system choose; BuildAndStart writes the choice to _port, and a later Start
  // asks for the same one.
  builder.AddListeningPort("127.0.0.1:" + std::to_string(_port), grpc::SslServerCredentials(tls), &_port);
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);

  Service& service = *_service;
  service.generic = std::make_unique<grpc::AsyncGenericService>();
  service.queue = builder.RegisterAsyncGenericService(service.generic.get()).AddCompletionQueue();
  service.server = builder.BuildAndStart();
  if (!service.server) throw std::runtime_error("The test server cannot listen");
  service.stopping = false;
  service.Accept();
  service.thread = std::thread(&Service::Serve, &service);
}

void TestServer::Stop() {
  Service& service = *_service;
  if (!service.server) return;
  {
    const std::lock_guard lock(service.mutex);
    service.stopping = true;
  }
  // A deadline of now cancels the calls still open, such as those left Silent. The server must
  // shut down before its queue.
  service.server->Shutdown(Clock::now());
  service.queue->Shutdown();
  service.thread.join();
  // The tags in the queue point into this list, so it may be cleared only once Serve has drained
  // the queue and its thread has ended.
  service.exchanges.clear();
  service.server.reset();
}

void TestServer::SetMood(Mood mood) {
  const std::lock_guard lock(_service->mutex);
  _service->mood = mood;
}

void TestServer::SetAnswer(const std::string& rpc, const std::string& bytes) {
  const std::lock_guard lock(_service->mutex);
  _service->answers[rpc] = bytes;
}

std::vector<TestServer::Call> TestServer::Calls(const std::string& rpc) const {
  const std::lock_guard lock(_service->mutex);
  std::vector<Call> calls;
  std::ranges::copy_if(_service->calls, std::back_inserter(calls),
                       [&](const Call& call) { return RpcName(call.path) == rpc; });
  return calls;
}

}  // namespace Hometide
