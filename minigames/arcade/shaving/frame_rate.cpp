/*
 * Keeps a sliding window of frame rates and shows their average.
 */
#include "minigames/arcade/shaving/frame_rate.h"

#include <numeric>

#include "art/palette.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Hometide::ShavingGame {

void FPSCounter::AddFrame(float seconds) {
  if (seconds <= 0) return;
  // Fractions are dropped: a frame of 0.016 s counts as 62. The loop below also shortens the
  // window when `frameRange` is lowered.
  _rates.push_back(static_cast<int>(1 / seconds));
  while (std::ssize(_rates) > std::max(frameRange, 1)) _rates.pop_front();
}

int FPSCounter::AverageFPS() const {
  return _rates.empty() ? 0 : std::reduce(_rates.begin(), _rates.end()) / static_cast<int>(_rates.size());
}

void FPSCounter::OnLateFrame() { AddFrame(Time::RealDelta()); }

void FPSDisplay::OnFrame() {
  // Kept to 99 so that the label stays two digits wide.
  const int average = std::clamp(object().Require<FPSCounter>().AverageFPS(), 0, 99);
  auto& label = object().Require<Label>();
  label.text = fmt::format("{:02}", average);
  label.color = average >= 50 ? Art::kGreen : average >= 30 ? Art::kYellow : Art::kRed;
}

}  // namespace Hometide::ShavingGame
