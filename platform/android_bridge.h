#pragma once

#include <optional>
#include <string>

#include "platform/outside_service.h"

namespace Hometide {

/// What only the Android side of the app knows. A call that cannot be made throws.
class AndroidBridge : public OutsideService<AndroidBridge> {
public:
  /// A desktop: it has a locale, and no carrier and no other apps.
  static std::unique_ptr<AndroidBridge> MakeLocal();

  virtual std::string SimOperatorName() const = 0;
  /// Such as "en_US".
  virtual std::string DefaultLocale() const = 0;
  /// The first locale of the current activity's configuration, such as "en_US"; none without an activity.
  virtual std::optional<std::string> ActivityLocale() const = 0;
  virtual int64_t LongVersionCode() const = 0;

  // The two methods of "com.wexa.service.WexaServiceHelper".
  virtual void StartService(const std::string& url, const std::string& data) = 0;
  virtual bool IsAppInstalled(const std::string& appId) const = 0;
};

}  // namespace Hometide
