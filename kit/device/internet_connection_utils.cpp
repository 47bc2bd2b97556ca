/*
 * Tells whether the network is reported, and whether it really answers. WaitInternetConnectivity
 * repeats CheckConnectivity, which tries SendPackage up to four times in turn, each waiting frame
 * by frame on one ping.
 */
#include "kit/device/internet_connection_utils.h"

#include "engine/core/time.h"
#include "kit/foundation/log.h"
#include "platform/network.h"

namespace Hometide {
namespace {

constexpr int kPingsPerProbe = 4;
constexpr float kPingTimeout = 0.256f;  // seconds of real time

Reachability CurrentReachability() { return Network::Instance().InternetReachability(); }

}  // namespace

bool InternetConnectionUtils::IsConnected() { return CurrentReachability() != Reachability::NotReachable; }

// The address is taken by value because a coroutine keeps its own copy across suspensions, where a
// reference could dangle. Four unanswered pings take a little over 4 x 0.256 = 1.024 seconds.
Task<bool> InternetConnectionUtils::CheckConnectivity(std::string pingAddress) {
  if (!IsConnected()) co_return false;
  for (int i = 0; i < kPingsPerProbe; ++i) {
    if (co_await SendPackage(pingAddress)) co_return true;
  }
  co_return false;
}

Task<bool> InternetConnectionUtils::SendPackage(std::string pingAddress) {
  const std::unique_ptr<Ping> ping = Network::Instance().StartPing(pingAddress);
  const float deadline = Time::RealNow() + kPingTimeout;
  do {
    co_await NextFrame();
    // Only when debugging: while nothing answers, this is a line on every frame.
    if (Wexa::Log::IsOn(Wexa::LogLevel::Debug)) LogInfo("{}", ping->Time());
  } while (!ping->IsDone() && Time::RealNow() <= deadline);
  // A reply seen in the last frame counts even if the deadline has just passed. A finished ping
  // with a time of -1 counts as unanswered.
  co_return ping->IsDone() && ping->Time() != -1;
}

Routine InternetConnectionUtils::WaitInternetConnectivity() {
  while (!co_await CheckConnectivity()) co_await NextFrame();
}

bool NetworkUtils::IsConnectedViaWifi() { return CurrentReachability() == Reachability::ViaLocalAreaNetwork; }

bool NetworkUtils::IsConnectedViaCarrier() {
  return CurrentReachability() == Reachability::ViaCarrierDataNetwork;
}

}  // namespace Hometide
