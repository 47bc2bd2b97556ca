#pragma once

#include "platform/device.h"

namespace Hometide {

/// A Linux desktop. It has no advertising id, and a run without a window opens no address.
class LocalDevice : public Device {
public:
  LocalDevice();

  const DeviceFacts& Facts() const override { return facts; }

  int TimezoneOffsetSeconds() const override;
  void RequestAdvertisingId(std::function<void(std::string)> done) override;
  void OpenUrl(const std::string& url) override;

  DeviceFacts facts;
};

}  // namespace Hometide
