#pragma once

#include "platform/outside_service.h"
#include "platform/ping.h"

namespace Hometide {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Whether there is a network, and whether anything on it answers.
class Network : public OutsideService<Network> {
public:
  /// Reads this machine's network interfaces and pings with its sockets.
  static std::unique_ptr<Network> MakeLocal();

  virtual Reachability InternetReachability() const = 0;
  virtual std::unique_ptr<Ping> StartPing(const std::string& address) = 0;
};

}  // namespace Hometide
