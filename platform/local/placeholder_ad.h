#pragma once

#include "engine/scene/object.h"

namespace Hometide {

/// The plain card that stands where a full-screen ad would.
class PlaceholderAd : public Component {
public:
  static constexpr float kSeconds = 3;  ///< Real time.

  /// Counts down, and yields whether the player watched to the end.
  Task<bool> Play();
};

void BuildPlaceholderAd(Object& object, bool rewarded);
void BuildPlaceholderBanner(Object& object);

}  // namespace Hometide
