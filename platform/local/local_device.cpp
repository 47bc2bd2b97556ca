/*
 * Gathers the facts of a Linux desktop once, in the constructor, from uname, /proc/cpuinfo,
 * sysconf, the environment and the settings, and `Facts` hands out what was found then. The time
 * zone is read afresh at each call instead. An address has to pass the scheme check before it
 * reaches the desktop's opener.
 */
#include "platform/local/local_device.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "platform/local/answer_later.h"
#include "platform/local/system_locale.h"
#include "platform/uuid.h"

namespace Hometide {
namespace {

constexpr const char* kUniqueIdKey = "Device.UniqueId";

/// Made up once for this installation, so that the machine's own id never leaves it.
std::string UniqueId() {
  // Stored under this key on the first run and read back on later ones, so a changed key would
  // give every installation a new id.
  if (!Settings::Has(kUniqueIdKey)) Settings::SetString(kUniqueIdKey, NewUuid());
  return Settings::GetString(kUniqueIdKey);
}

// Reads the first processor's block only, since the first empty line ends the loop. A name that is
// not found gives an empty string.
std::string ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line) && !line.empty();) {
    const size_t colon = line.find(": ");
    if (line.starts_with(name) && colon != line.npos) return line.substr(colon + 2);
  }
  return "";
}

/// Anything else could be taken by the opener for a file or an option.
bool HasScheme(std::string_view url) {
  const size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return end > 0 && end != url.npos && url[end] == ':';
}

}  // namespace

std::unique_ptr<Device> Device::MakeLocal() { return std::make_unique<LocalDevice>(); }

LocalDevice::LocalDevice() {
  utsname system{};
  uname(&system);
  // atoi makes 2400 of "2400.000", and 0 of a missing fact. `*` binds tighter than `>>`, so
  // 4194304 pages of 4096 bytes come to 16384 megabytes.
  facts = {.appIdentifier = "com.hometide.game",
           .productName = "Hometide",
           .model = fmt::format("Desktop {}", system.machine),
           .uniqueId = UniqueId(),
           .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
           .language = LanguageOfLocale(SystemLocale()),
           .processorType = ProcessorFact("model name"),
           .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
           .processorMegahertz = std::atoi(ProcessorFact("cpu MHz").c_str()),
           .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

// Holds for this moment, daylight saving included: 7200 where clocks are two hours ahead of UTC.
int LocalDevice::TimezoneOffsetSeconds() const {
  const std::time_t now = Time::UnixMs() / 1000;
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void LocalDevice::RequestAdvertisingId(std::function<void(std::string)> done) {
  AnswerLater(this, [done] { done(""); });
}

void LocalDevice::OpenUrl(const std::string& url) {
  if (!HasScheme(url)) {
    LogWarning("Not opening \"{}\": it is not an address", url);
  } else if (App().Config().headless) {
    LogInfo("Open URL: {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("Could not open {}: {}", url, SDL_GetError());
  }
}

}  // namespace Hometide
