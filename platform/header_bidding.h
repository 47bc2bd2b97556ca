#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "platform/outside_service.h"

namespace Hometide {

/// The service that bids for an ad slot before the mediation loads it.
class HeaderBidding : public OutsideService<HeaderBidding> {
public:
  struct Options {
    std::string appId;
    std::string adNetwork;
    bool logging = false;
    bool testing = false;
    bool geolocation = false;
  };

  struct Bid {
    bool succeeded = false;
    /// The response or the error, as the mediation wants it.
    std::string payload;
  };

  enum class Kind { Banner, Video };

  /// Never bids.
  static std::unique_ptr<HeaderBidding> MakeLocal();

  virtual void Initialize(const Options& options) = 0;
  /// `done` runs exactly once.
  virtual void RequestBid(Kind kind, Vec2i size, const std::string& slotId,
                          std::function<void(Bid)> done) = 0;
};

}  // namespace Hometide
