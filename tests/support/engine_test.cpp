/*
 * Turns waiting and touching into counted frames: the timing and touch helpers all come down to
 * RunFrames, which hands the shared input to the application. Logged lines are collected, errors
 * also in a list of their own that ExpectError clears and the destructor requires to be empty.
 * Both lists span restarts.
 */
#include "tests/support/engine_test.h"

namespace Hometide {

EngineTest::EngineTest()
    : _listener([this](LogSeverity severity, const std::string& line) {
        _lines.push_back(line);
        if (severity == LogSeverity::Error) _errors.push_back(line);
      }) {
  SetPrintedLogSeverity(LogSeverity::Warning);
  Restart();
}

EngineTest::~EngineTest() {
  // Ended before the check, so that errors logged while shutting down count too.
  EndRun();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "These errors were logged and not expected.";
}

void EngineTest::Restart() {
  EndRun();
  input = {};
  _app.emplace(config);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    App().Step(kFrame, input, draw);
    // Keys last for one frame, whereas fingers stay down until Release.
    input.keys.clear();
  }
}

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (long left = std::lround(limitSeconds / kFrame); left > 0 && !condition(); --left) RunFrames();
  return condition();
}

void EngineTest::Press(Vec2 position, int finger) {
  input.fingers.push_back({finger, position});
  RunFrames();
}

void EngineTest::MoveTo(Vec2 position, float seconds, int finger) {
  Vec2& current = std::ranges::find(input.fingers, finger, &Finger::id)->position;
  for (long left = std::max(std::lround(seconds / kFrame), 1L); left > 0; --left) {
    // Dividing by the frames left gives even steps: with three left it covers a third, then half,
    // then all of the remaining way, and so ends exactly on the target.
    current = Lerp(current, position, 1.0f / static_cast<float>(left));
    RunFrames();
  }
}

void EngineTest::Release(int finger) {
  std::erase_if(input.fingers, [finger](const Finger& down) { return down.id == finger; });
  RunFrames();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release();
}

void EngineTest::ExpectError(const std::string& text) {
  EXPECT_THAT(_errors, testing::Contains(testing::HasSubstr(text)));
  std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != line.npos; });
}

int EngineTest::LoggedCount(const std::string& text) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace Hometide
