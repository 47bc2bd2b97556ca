/*
 * Measures and shows the frame rate in two separate ways. FPSCounter averages a ring of recent
 * rates, which FPSDisplay reads from the same object; FPSDisplayer smooths the frame time by
 * itself.
 */
#include "template/helpers/fps_counter.h"

#include "art/ui/ui.h"
#include "engine/core/time.h"

namespace Hometide {
namespace {

/// A frame of no length has no rate; this one stands in for it.
constexpr float kShortestFrame = 1e-4f;

}  // namespace

void FPSCounter::OnFrame() {
  frameRange = std::max(frameRange, 1);
  if (std::ssize(_fpsBuffer) != frameRange) {
    // A new range starts again from zeros, so the mean has to climb: at a steady 60 with a range
    // of 60, it reads 30 after 30 frames.
    _fpsBuffer.assign(frameRange, 0);
    _fpsBufferIndex = 0;
  }
  _fpsBuffer[_fpsBufferIndex++ % _fpsBuffer.size()] =
      static_cast<int>(1 / std::max(Time::RealDelta(), kShortestFrame));
  _averageFps =
      static_cast<int>(std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), int64_t{0}) / frameRange);
}

void FPSDisplay::OnFrame() {
  const int fps = object().Require<FPSCounter>().AverageFPS();
  averageFPSLabel->text = fmt::format("{:02}", std::clamp(fps, 0, 99));
  // The first band that fits wins, hence the falling order: with minimums of 60, 30 and 0, a rate
  // of 45 takes the second.
  const auto band =
      std::ranges::find_if(coloring, [fps](const FPSColor& each) { return each.minimumFps <= fps; });
  if (band != coloring.end()) averageFPSLabel->color = band->color;
}

void FPSDisplayer::OnCreate() {
  using namespace Art::Ui;
  constexpr float kHeight = Canvas::kReferenceSize.y * 0.02f;
  constexpr int kOnTop = 2000;
  _label = AddLabel(AddCanvas("FPS", kOnTop, &object()), "Text", "",
                    {{300, -kHeight * 0.7f}, {600, kHeight * 1.4f}, Anchor::kTopLeft},
                    {.size = kHeight, .color = {0, 0, 0.5f, 1}, .align = TextAlign::Left});
}

void FPSDisplayer::OnFrame() {
  // Moves a tenth of the way each frame, starting from 0, so the first readings show too high a
  // rate.
  _deltaTime = Lerp(_deltaTime, Time::RealDelta(), 0.1f);
  _label->text =
      fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / std::max(_deltaTime, kShortestFrame));
}

}  // namespace Hometide
