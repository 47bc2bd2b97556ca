/*
 * Answers questions about the device and the app from three sources: the platform's device facts,
 * the engine, and the Android bridge. The DeviceUtils calls to the bridge go through AskAndroid,
 * which replaces a failure with a fallback value.
 */
#include "kit/device/device_utils.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "kit/foundation/constants.h"
#include "kit/settings.h"
#include "platform/android_bridge.h"
#include "platform/device.h"

namespace Hometide::Wexa {
namespace {

constexpr int kTabletLongSide = 800;     // pixels, at least
constexpr float kTabletDiagonal = 6.5f;  // inches, at least

const DeviceFacts& Facts() { return Device::Instance().Facts(); }

// Fetching the bridge happens inside the try as well, so a std::exception from there also yields
// the fallback.
template <class Result, class Call>
Result AskAndroid(Result fallback, Call call) {
  try {
    return call(AndroidBridge::Instance());
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

bool DeviceUtils::IsTablet() {
  if (!Facts().isMobile || std::max(Screen::Width(), Screen::Height()) < kTabletLongSide) return false;
  // The diagonal in pixels over the density gives inches: 1280 x 800 at 160 dpi is about 9.4 and
  // passes, 2400 x 1080 at 420 dpi is about 6.3 and does not.
  return std::hypot(Screen::Width(), Screen::Height()) / Facts().dotsPerInch >= kTabletDiagonal;
}

std::string DeviceUtils::GetCarrier() {
  // Result is named explicitly because the literal alone would make it a const char*, which cannot
  // hold the returned string.
  return AskAndroid<std::string>("unknown", std::mem_fn(&AndroidBridge::SimOperatorName));
}

std::string DeviceUtils::GetLocale() {
  return AskAndroid<std::string>("unknown", std::mem_fn(&AndroidBridge::DefaultLocale));
}

void DeviceUtils::StartWexaService(const std::string& url, const std::string& data) {
  AskAndroid(false, [&](AndroidBridge& android) {
    android.StartService(url, data);
    // AskAndroid needs a value to return; this one is discarded, so the caller does not learn of a
    // failure.
    return true;
  });
}

bool DeviceUtils::IsMorrowAppInstalled(const std::string& appId) {
  // A failed query counts as not installed, so cross promotion may then still pick that app.
  return AskAndroid(false, [&](AndroidBridge& android) { return android.IsAppInstalled(appId); });
}

namespace DeviceDataUtil {

std::string BundleId() { return Facts().appIdentifier; }

std::string Platform() { return "android"; }

std::string AppVersion() { return Application::Version(); }

/// The engine is built with the game, and shares its version.
std::string EngineVersion() { return Application::Version(); }

std::string OperatingSystem() { return Facts().operatingSystem; }

std::string OsVersion() {
  const std::string description = OperatingSystem();
  // Keeps what follows the last space: "Android OS 13" becomes "Android 13". Without a space,
  // rfind gives npos, npos + 1 wraps to 0, and the whole description is kept.
  return "Android " + description.substr(description.rfind(' ') + 1);
}

std::string DeviceId() { return Facts().uniqueId; }

std::string SDKVersion() { return Version::Number; }

std::string GameId() { return Settings::Instance().MorrowGameId; }

// This asks the bridge directly, so an exception from it reaches the caller.
std::string BuildNumber() { return std::to_string(AndroidBridge::Instance().LongVersionCode()); }

}  // namespace DeviceDataUtil
}  // namespace Hometide::Wexa
