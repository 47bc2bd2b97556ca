/*
 * Sends each log line to standard error and to the registered listeners, under one lock that also
 * guards registration. The callbacks run while that lock is held, so a slow one holds up other
 * threads that log.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Hometide {
namespace {

struct LogState {
  // Recursive, so that a listener may itself log from its callback.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> listeners;
  LogSeverity lowestPrinted = LogSeverity::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void WriteLog(LogSeverity severity, const std::string& message) {
  // Indexed by `LogSeverity`, so the order must match the enum.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (severity >= state.lowestPrinted) {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(severity)], message.c_str());
  }
  for (const auto* listener : state.listeners) (*listener)(severity, message);
}

void SetPrintedLogSeverity(LogSeverity lowest) {
  const std::lock_guard lock(State().mutex);
  State().lowestPrinted = lowest;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  State().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  // Waits for a line being delivered on another thread, so the callback is not destroyed while it
  // runs there.
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &_callback);
}

}  // namespace Hometide
