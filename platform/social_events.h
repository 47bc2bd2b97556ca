#pragma once

#include <functional>
#include <string>

#include "platform/outside_service.h"

namespace Hometide {

/// The social network's app events.
class SocialEvents : public OutsideService<SocialEvents> {
public:
  /// Starts, and reports nothing.
  static std::unique_ptr<SocialEvents> MakeLocal();

  virtual void SetLimitEventUsage(bool limit) = 0;
  /// `done` runs whether or not the start worked: ask `IsInitialized`.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
};

}  // namespace Hometide
