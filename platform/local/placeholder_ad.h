#pragma once

#include "engine/scene/object.h"

namespace Hometide {

class Picture;

/// The plain card that stands where a full-screen ad would. It closes by itself, or early by its button.
class PlaceholderAd : public Component {
public:
  static constexpr float kSeconds = 3;  ///< Real time.

  /// Counts down, and yields whether the player watched to the end.
  Task<bool> Play();

  Handle<Picture> progress;
  bool closedEarly = false;
};

void BuildPlaceholderAd(Object& object, bool rewarded);
void BuildPlaceholderBanner(Object& object);

}  // namespace Hometide
