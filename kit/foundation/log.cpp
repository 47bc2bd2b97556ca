/*
 * Filters the kit's log lines by one atomic level and passes the rest to the engine's log.
 */
#include "kit/foundation/log.h"

#include <atomic>

#include "engine/core/per_run.h"

namespace Hometide::Wexa::Log {
namespace {

// Not in a `PerRun`, which only the main thread may touch.
std::atomic<LogLevel> currentLevel = LogLevel::Error;

// Lives as long as the run, and its destructor puts the level back. SetLogLevel creates it, so a
// run that never changes the level needs no reset.
struct LevelReset {
  ~LevelReset() { currentLevel = LogLevel::Error; }
};

}  // namespace

void SetLogLevel(LogLevel level) {
  PerRun<LevelReset>();
  currentLevel = level;
}

LogLevel GetLogLevel() { return currentLevel; }

void Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args) {
  // Indexed by LogLevel, so the rows must keep the enum's order, and a line's own level must be
  // one of the four. Debug lines go out with Info severity.
  static constexpr std::pair<const char*, LogSeverity> kChannels[] = {{"ERROR", LogSeverity::Error},
                                                                      {"WARN", LogSeverity::Warning},
                                                                      {"INFO", LogSeverity::Info},
                                                                      {"DEBUG", LogSeverity::Info}};
  if (!IsOn(level)) return;
  const auto& [word, severity] = kChannels[static_cast<int>(level)];
  WriteLog(severity, fmt::format("[{}]Wexa/{}: {}", word, tag, fmt::vformat(format, args)));
}

void Exception(const std::exception& error) {
  if (IsOn(LogLevel::Error)) WriteLog(LogSeverity::Error, error.what());
}

}  // namespace Hometide::Wexa::Log
