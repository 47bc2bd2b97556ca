/*
 * Finds out whether an address answers and how fast, blocking only for a short wait on loopback.
 * The constructor sends an ICMP echo, or opens a TCP connection when the system grants no ICMP
 * socket. `IsDone` and `Time` then poll that socket, and the first result goes through `Finish`
 * and is final.
 */
#include "platform/ping.h"

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace Hometide {
namespace {

constexpr std::uint16_t kConnectPort = 53;  // the usual ping address is a DNS resolver
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// The kernel answers a ping to this machine within microseconds. Collecting that answer at once makes a run
// independent of scheduling.
constexpr int kLoopbackWaitMs = 20;

// A refused connection counts, for the refusal itself is a reply.
bool IsAnswer(int error) { return error == 0 || error == ECONNREFUSED; }

}  // namespace

struct SocketPing::Address {
  explicit Address(const std::string& text) {
    // Takes numeric addresses only. A host name leaves AF_UNSPEC, which the constructor turns into
    // a ping without an answer.
    if (inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1) family = AF_INET;
    if (inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1) family = AF_INET6;
  }

  int ConnectSocket(int socket) const {
    return family == AF_INET ? connect(socket, reinterpret_cast<const sockaddr*>(&v4), sizeof v4)
                             : connect(socket, reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
  }

  int family = AF_UNSPEC;
  sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(kConnectPort)};
  sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(kConnectPort)};
};

SocketPing::SocketPing(const std::string& address) {
  const Address target(address);
  if (target.family == AF_UNSPEC) {
    Finish(false);
    return;
  }
  if (!SendEcho(target)) Connect(target);
  if (IsLoopbackAddress(address)) Poll(kLoopbackWaitMs);
}

SocketPing::~SocketPing() {
  if (_socket >= 0) close(_socket);
}

bool SocketPing::IsDone() {
  Poll(0);
  return _done;
}

int SocketPing::Time() {
  Poll(0);
  return _time;
}

bool SocketPing::SendEcho(const Address& address) {
  const bool isV4 = address.family == AF_INET;
  _socket = socket(address.family, SOCK_DGRAM | kSocketFlags, isV4 ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6});
  // False only while no socket is open, because `Connect` overwrites `_socket` and would lose one.
  // A failed send therefore ends the ping and returns true.
  if (_socket < 0) return false;

  _isEcho = true;
  // The kernel fills in the identifier and the checksum, and hands over only the replies to this socket.
  std::array<std::uint8_t, 8> request{};
  request[0] = isV4 ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
  if (address.ConnectSocket(_socket) != 0 || send(_socket, request.data(), request.size(), 0) < 0)
    Finish(false);
  return true;
}

void SocketPing::Connect(const Address& address) {
  _socket = socket(address.family, SOCK_STREAM | kSocketFlags, 0);
  const int error = _socket >= 0 && address.ConnectSocket(_socket) == 0 ? 0 : errno;
  // EINPROGRESS is the usual start of a non-blocking connect and is left for `Poll` to settle.
  if (error != EINPROGRESS) Finish(IsAnswer(error));
}

void SocketPing::Poll(int timeoutMs) {
  // A reply makes the echo socket readable; a connection attempt that has ended makes its socket
  // writable.
  pollfd watch{.fd = _socket, .events = static_cast<short>(_isEcho ? POLLIN : POLLOUT)};
  if (_done || poll(&watch, 1, timeoutMs) <= 0) return;

  int error = 0;
  socklen_t size = sizeof error;
  // poll also wakes for errors, so SO_ERROR has to tell an answer from a failure.
  if (getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  Finish(_isEcho ? error == 0 : IsAnswer(error));
}

void SocketPing::Finish(bool answered) {
  using namespace std::chrono;
  _done = true;
  // Taken when a poll notices the answer: a reply after 12 ms that is first asked about at 16 ms
  // reads 16.
  if (answered) _time = static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - _start).count());
}

bool IsLoopbackAddress(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
    return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace Hometide
