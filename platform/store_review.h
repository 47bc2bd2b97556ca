#pragma once

#include <string>

#include "engine/core/routine.h"
#include "platform/outside_service.h"

namespace Hometide {

/// The store's in-app review. The store decides whether its dialog appears, and does not tell.
class StoreReview : public OutsideService<StoreReview> {
public:
  struct Prepared {
    /// The name of the error code; empty when all went well.
    std::string error;
    /// Good for one launch.
    std::string info;
  };

  /// A store that never shows its dialog.
  static std::unique_ptr<StoreReview> MakeLocal();

  virtual Task<Prepared> RequestReviewFlow() = 0;
  /// Yields the name of the error code, or an empty text.
  virtual Task<std::string> LaunchReviewFlow(std::string info) = 0;
};

}  // namespace Hometide
