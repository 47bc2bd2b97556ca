#pragma once

#include <map>
#include <string>

#include "engine/core/slot.h"
#include "platform/outside_service.h"

namespace Hometide {

/// The service that ties installs and ad revenue to campaigns.
class Attribution : public OutsideService<Attribution> {
public:
  struct AdRevenue {
    std::string network;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> parameters;
  };

  /// Knows no user and reports nothing.
  static std::unique_ptr<Attribution> MakeLocal();

  virtual void Initialize(const std::string& devKey, const std::string& appId, bool debug) = 0;
  virtual void StartAdRevenue(bool debug) = 0;
  virtual void Start() = 0;
  /// May throw before the start.
  virtual std::string UserId() const = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  virtual void Log(const std::string& tag, const std::string& message) = 0;

  /// Each carries a status code.
  Slot<int> onRequestResponse;
  Slot<int> onInAppResponse;
};

}  // namespace Hometide
