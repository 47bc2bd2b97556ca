/*
 * Advances the application by fixed steps of 1/60 second. Each step takes its touches from the
 * replay if there is one, otherwise from `hand`, and adds them to a recording if the options name
 * a file for it. Real time only delays the steps, without changing their length.
 */
#include "tools/playtest/run.h"

#include <thread>

#include "engine/core/time.h"
#include "engine/render/frame.h"

namespace Hometide::Playtest {
namespace {

std::optional<TouchRecording> ReadTouches(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  const auto text = ReadFile(path);
  auto recording = text ? TouchRecording::FromText(*text) : std::nullopt;
  if (!recording) throw FatalError("Cannot read the touches in " + path.string() + ".");
  return recording;
}

}  // namespace

// `_app` may be given the path of `_freshFolder`, so the folder must stay declared before it: it
// is then made first and removed last.
Run::Run(const Options& options)
    : _options(options),
      _replay(ReadTouches(options.touches)),
      _app({.dataFolder = options.data.empty() ? _freshFolder.Path() : options.data,
            .seed = options.seed,
            .screenSize = options.size}) {}

void Run::Step(const std::function<void()>& draw) {
  if (_options.realTime) {
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_until(_nextFrame);
    _nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrame));
    // Lost time is not made up by a burst of frames. One due at 100 ms but reached at 150 ms puts
    // the next at 150, not at 117.
    _nextFrame = std::max(_nextFrame, Clock::now());
  }
  const int64_t frame = Time::FrameCount() + 1;
  const InputFrame input{_replay ? _replay->At(frame) : hand.Fingers()};
  if (!_options.record.empty()) _recording.Add(frame, input.fingers);
  _app.Step(kFrame, input, draw);
}

void Run::StepUntilLevel(const Referee& referee) {
  while (!referee.InLevel() && Time::RealNow() < kLongestStartUp) Step();
  if (!referee.InLevel()) throw FatalError("No level followed the splash.");
}

void Run::SaveRecording() const {
  if (!_options.record.empty() && !WriteFile(_options.record, _recording.ToText())) {
    throw FatalError("Cannot write " + _options.record.string() + ".");
  }
}

void DrawAndFinish() {
  DrawFrame();
  FinishFrame();
}

}  // namespace Hometide::Playtest
