#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit_support/certificate.h"

namespace Hometide {

/// A TLS server on loopback that stands in for all of the publisher's services. Rpcs go by their bare names:
/// "Get", "PostInit", "Track".
class TestServer {
public:
  enum class Mood { Answering, Silent, Failing, Rubbish };

  struct Call {
    std::string path;
    std::string request;
    /// What was left of the deadline when the call arrived.
    std::optional<float> deadlineSeconds;
    bool answered = false;
  };

  TestServer();
  ~TestServer();

  /// The port is the same after a restart.
  void Start();
  void Stop();
  void SetMood(Mood mood);
  /// An rpc that is given no answer gets the empty message.
  void SetAnswer(const std::string& rpc, const std::string& bytes);

  std::vector<Call> Calls(const std::string& rpc) const;

  template <class Request>
  std::vector<Request> AnsweredRequests(const std::string& rpc) const {
    std::vector<Request> requests;
    for (const Call& call : Calls(rpc)) {
      if (call.answered) EXPECT_TRUE(requests.emplace_back().ParseFromString(call.request)) << rpc;
    }
    return requests;
  }

  int Port() const { return _port; }

  const Certificate certificate;

private:
  struct Service;

  std::unique_ptr<Service> _service;
  int _port = 0;
};

}  // namespace Hometide
