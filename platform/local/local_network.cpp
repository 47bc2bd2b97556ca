/*
 * Judges reachability by the state of the network interfaces, without sending anything; whether a
 * host answers is left to the ping. With a ping address on this machine the interfaces are not
 * read at all, and the answer is the local network.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/network.h"
#include "platform/services.h"

namespace Hometide {
namespace {

bool CarriesInternet(const ifaddrs& interface) {
  // The loopback flag stays in the mask so that the comparison below refuses an interface that has
  // it.
  const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
  // getifaddrs may list an interface without an address, and `ifa_addr` is null then.
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  return state == (IFF_UP | IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool IsModem(std::string_view name) { return name.starts_with("ww") || name.starts_with("rmnet"); }

Reachability ReadInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (!CarriesInternet(*interface)) continue;
    // max relies on the order of Reachability: with both "wwan0" and "eth0" up, the local network
    // wins.
    best = std::max(best, IsModem(interface->ifa_name) ? Reachability::ViaCarrierDataNetwork
                                                       : Reachability::ViaLocalAreaNetwork);
  }
  freeifaddrs(first);
  return best;
}

class LocalNetwork final : public Network {
public:
  Reachability InternetReachability() const override {
    return _probesThisMachine ? Reachability::ViaLocalAreaNetwork : ReadInterfaces();
  }

  std::unique_ptr<Ping> StartPing(const std::string& address) override {
    return std::make_unique<SocketPing>(address);
  }

private:
  // With a ping address on this machine the loopback interface is the network that counts, so the game plays
  // the same with the cable pulled.
  bool _probesThisMachine = IsLoopbackAddress(Services::PingAddress());
};

}  // namespace

std::unique_ptr<Network> Network::MakeLocal() { return std::make_unique<LocalNetwork>(); }

}  // namespace Hometide
