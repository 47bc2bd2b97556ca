#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/input/input.h"

namespace Hometide {

/// The fingers of a run, frame by frame. As text it has one line for each frame in which they change:
/// `FRAME [ID X Y]...`.
class TouchRecording {
public:
  /// Frames are added in order.
  void Add(int64_t frame, const std::vector<Finger>& fingers);
  std::vector<Finger> At(int64_t frame) const;

  std::string ToText() const;
  static std::optional<TouchRecording> FromText(const std::string& text);

private:
  std::map<int64_t, std::vector<Finger>> _changes;
};

}  // namespace Hometide
