#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/input/touch_recording.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/options.h"
#include "tools/playtest/referee.h"

namespace Hometide::Playtest {

/// Counts the errors that are logged while it lives.
class ErrorCounter {
public:
  int Count() const { return _count; }

private:
  std::atomic<int> _count = 0;
  LogListener _listener{
      [this](LogSeverity severity, const std::string&) { _count += severity == LogSeverity::Error; }};
};

/// One run of the application on a virtual clock, touched by a hand or by a recording.
class Run {
public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kLongestStartUp = 60;  ///< Seconds.

  explicit Run(const Options& options);

  void Step(const std::function<void()>& draw = {});

  /// Runs through the splash. Throws if no level follows it in a minute.
  void StepUntilLevel(const Referee& referee);

  bool IsReplay() const { return _replay.has_value(); }

  /// Writes the touches so far, if the options ask for that.
  void SaveRecording() const;

  Hand hand;

private:
  Options _options;
  TemporaryFolder _freshFolder;
  std::optional<TouchRecording> _replay;
  TouchRecording _recording;
  std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
  Application _app;
};

/// Draws a frame that nobody keeps, and waits until it is done.
void DrawAndFinish();

}  // namespace Hometide::Playtest
