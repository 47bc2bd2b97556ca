#include "engine/input/touch_recording.h"

#include <fmt/core.h>

#include <sstream>

namespace Hometide {

void TouchRecording::Add(int64_t frame, const std::vector<Finger>& fingers) {
  if (fingers != At(frame)) _changes[frame] = fingers;
}

std::vector<Finger> TouchRecording::At(int64_t frame) const {
  const auto next = _changes.upper_bound(frame);
  return next == _changes.begin() ? std::vector<Finger>{} : std::prev(next)->second;
}

std::string TouchRecording::ToText() const {
  std::string text;
  for (const auto& [frame, fingers] : _changes) {
    text += std::to_string(frame);
    for (const auto& [id, position] : fingers) text += fmt::format(" {} {} {}", id, position.x, position.y);
    text += '\n';
  }
  return text;
}

std::optional<TouchRecording> TouchRecording::FromText(const std::string& text) {
  TouchRecording recording;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    std::istringstream words(line);
    int64_t frame = 0;
    if (!(words >> frame)) return std::nullopt;
    std::vector<Finger>& fingers = recording._changes[frame];
    while (!(words >> std::ws).eof()) {
      Finger& finger = fingers.emplace_back();
      if (!(words >> finger.id >> finger.position.x >> finger.position.y)) return std::nullopt;
    }
  }
  return recording;
}

}  // namespace Hometide
