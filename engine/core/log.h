#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Hometide {

enum class LogSeverity { Info, Warning, Error };

/// Writes one line to the listeners and to standard error. Any thread may call it.
void WriteLog(LogSeverity severity, const std::string& message);
/// Lines below this severity reach the listeners only.
void SetPrintedLogSeverity(LogSeverity lowest);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogSeverity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogSeverity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogSeverity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives: one line at a time, on the thread that wrote it.
class LogListener {
public:
  using Callback = std::function<void(LogSeverity, const std::string&)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

private:
  Callback _callback;
};

/// The game cannot go on, for want of a graphics driver, a font or an asset. Only `main` catches it.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs a callback. If it throws, the error is logged and the game runs on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    WriteLog(LogSeverity::Error, error.what());
  }
}

}  // namespace Hometide
