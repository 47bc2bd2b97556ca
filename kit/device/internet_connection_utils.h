#pragma once

#include <string>

#include "engine/core/routine.h"
#include "platform/services.h"

namespace Hometide::InternetConnectionUtils {

/// Whether the platform reports any network.
bool IsConnected();

/// Yields whether the network answers: false at once without one, otherwise after up to four pings.
Task<bool> CheckConnectivity(std::string pingAddress = Services::PingAddress());

/// Yields whether one ping was answered in time.
Task<bool> SendPackage(std::string pingAddress);

/// Ends when the probe first succeeds, however long that takes.
Routine WaitInternetConnectivity();

}  // namespace Hometide::InternetConnectionUtils

namespace Hometide::NetworkUtils {

bool IsConnectedViaWifi();
bool IsConnectedViaCarrier();

}  // namespace Hometide::NetworkUtils
