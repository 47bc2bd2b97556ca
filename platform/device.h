#pragma once

#include <functional>
#include <string>

#include "platform/outside_service.h"

namespace Hometide {

struct DeviceFacts {
  std::string appIdentifier;
  std::string productName;
  std::string model;
  std::string uniqueId;
  std::string operatingSystem;
  /// By its English name in PascalCase: "English", "ChineseSimplified", or "Unknown".
  std::string language;
  std::string processorType;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  float dotsPerInch = 96;
  bool isMobile = false;
};

/// The machine that the game runs on.
class Device : public OutsideService<Device> {
public:
  static std::unique_ptr<Device> MakeLocal();

  virtual const DeviceFacts& Facts() const = 0;
  /// Local time less UTC, now.
  virtual int TimezoneOffsetSeconds() const = 0;
  /// `done` is given an empty text when the device has no advertising id.
  virtual void RequestAdvertisingId(std::function<void(std::string)> done) = 0;
  /// Hands an address that begins with a scheme to the system's opener.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Hometide
