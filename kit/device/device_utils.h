#pragma once

#include <string>

namespace Hometide::Wexa {

enum class TrackingAuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

/// Facts about the device, for requests and events.
namespace DeviceUtils {

bool IsTablet();
/// These two answer "unknown" when the Android side fails.
std::string GetCarrier();
std::string GetLocale();
void StartWexaService(const std::string& url, const std::string& data);
bool IsMorrowAppInstalled(const std::string& appId);

// Only iOS knows the following.
inline double GetFreeDiskspace() { return -1; }

inline double GetTotalDiskspace() { return -1; }

inline TrackingAuthorizationStatus GetAuthorizationTrackingStatus() {
  return TrackingAuthorizationStatus::NOT_DETERMINED;
}

inline bool HasUserAllowedPushNotifications() { return false; }

inline bool IsIos14() { return false; }

inline bool IsIos145() { return false; }

inline bool IsiOSDarkMode() { return true; }

}  // namespace DeviceUtils

/// Facts about the app and its build.
namespace DeviceDataUtil {

std::string BundleId();
std::string Platform();
std::string AppVersion();
std::string EngineVersion();
std::string OperatingSystem();
std::string OsVersion();
std::string DeviceId();
std::string SDKVersion();
std::string GameId();
std::string BuildNumber();

}  // namespace DeviceDataUtil
}  // namespace Hometide::Wexa
