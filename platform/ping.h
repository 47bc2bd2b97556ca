#pragma once

#include <chrono>
#include <string>

namespace Hometide {

/// One ping in flight. Nothing here waits for the network: ask again on a later frame.
class Ping {
public:
  virtual ~Ping() = default;

  virtual bool IsDone() = 0;

  /// The round trip in milliseconds; -1 while there is no answer, and when the ping failed.
  virtual int Time() = 0;
};

/// An ICMP echo where an ordinary user may send one; otherwise a TCP connect, where a refusal is an answer
/// too.
class SocketPing final : public Ping {
public:
  /// `address` is a numeric IPv4 or IPv6 address. A name fails at once, since looking it up would block.
  explicit SocketPing(const std::string& address);
  SocketPing(const SocketPing&) = delete;
  SocketPing& operator=(const SocketPing&) = delete;
  ~SocketPing() override;

  bool IsDone() override;
  int Time() override;

private:
  struct Address;

  bool SendEcho(const Address& address);
  void Connect(const Address& address);
  void Poll(int timeoutMs);
  void Finish(bool answered);

  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  int _socket = -1;
  bool _isEcho = false;
  bool _done = false;
  int _time = -1;
};

/// Whether a numeric address is this machine's own.
bool IsLoopbackAddress(const std::string& address);

}  // namespace Hometide
