#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace Hometide::Wexa {

/// Any other number is accepted too: below 0 the log is silent.
enum class LogLevel { Error, Warning, Info, Debug };

/// The kit's log, for any thread. A line reads "[INFO]Wexa/Init: message"; the tag is the caller's name.
/// A line that the level suppresses is not formatted.
namespace Log {

/// Main thread only. Each run begins at `Error`.
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

inline bool IsOn(LogLevel level) { return GetLogLevel() >= level; }

void Write(LogLevel level, std::string_view tag, fmt::string_view format, fmt::format_args args);
void Exception(const std::exception& error);

template <class... Args>
void Debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, tag, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, tag, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warn(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, tag, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, tag, format, fmt::make_format_args(args...));
}

}  // namespace Log
}  // namespace Hometide::Wexa
