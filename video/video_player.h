#pragma once

#include <filesystem>

#include "engine/canvas/picture.h"
#include "engine/core/slot.h"

namespace Hometide {

/// Plays a video file in the `Picture` of its object, over and over, silently and in real time. Deactivating
/// the object stops it.
class VideoPlayer : public Component {
public:
  /// Once for each `Play`, when the first frame shows.
  Slot<> started;
  /// With the reason. It has stopped then.
  Slot<std::string> errorReceived;

  void Play(std::filesystem::path file);

  void Stop() { StopAllRoutines(); }

private:
  Routine PlayRoutine(std::filesystem::path file);
  void Show(Image frame) const;
};

}  // namespace Hometide
