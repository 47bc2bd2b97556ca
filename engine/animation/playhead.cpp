#include "engine/animation/playhead.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Hometide {
namespace {

bool RunsBackwards(const Clip& clip, double loop) {
  return clip.WrapMode() == Wrap::PingPong && std::fmod(loop, 2) != 0;
}

}  // namespace

float Playhead::ClipTime(const Clip& clip) const {
  if (clip.WrapMode() == Wrap::Once)
    return static_cast<float>(std::clamp(normalizedTime, 0., 1.)) * clip.Length();
  const double loop = std::floor(normalizedTime);
  const auto within = static_cast<float>(normalizedTime - loop);
  return (RunsBackwards(clip, loop) ? 1 - within : within) * clip.Length();
}

void Playhead::Advance(const Clip& clip, float lengths, std::vector<std::string>& events) {
  const double from = normalizedTime;
  normalizedTime += lengths;
  if (clip.Events().empty()) return;

  const auto raiseIfPassed = [&](const Clip::TimedEvent& event, double time) {
    if (from <= time && time < normalizedTime) events.push_back(event.name);
  };
  // An event at the very end of one loop falls on the start of the next, so look one loop back.
  const bool once = clip.WrapMode() == Wrap::Once;
  const int firstLoop = once ? 0 : std::max(static_cast<int>(from) - 1, 0);
  const int lastLoop = once ? 0 : static_cast<int>(normalizedTime);
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    if (RunsBackwards(clip, loop)) {
      for (const Clip::TimedEvent& event : std::views::reverse(clip.Events())) {
        const double place = event.time / clip.Length();
        // Those at the turning points belong to the way there.
        if (0 < place && place < 1) raiseIfPassed(event, loop + 1 - place);
      }
    } else {
      for (const Clip::TimedEvent& event : clip.Events()) {
        raiseIfPassed(event, loop + static_cast<double>(event.time / clip.Length()));
      }
    }
  }
}

}  // namespace Hometide
