#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace Hometide {

/// Keeps the latest lines of the log, from any thread, and shows them in the debug panel.
class ConsolePage {
public:
  /// A switch for each severity, and a button that clears the lines.
  void ShowFilters();
  void ShowLines();

private:
  struct Line {
    LogSeverity severity;
    std::string text;
    int count = 1;  ///< Of times in a row that it was written.
  };

  void Keep(LogSeverity severity, const std::string& text);

  std::mutex _mutex;
  std::deque<Line> _lines;
  std::array<bool, 3> _shown{true, true, true};  ///< By severity.
  LogListener _listener{[this](LogSeverity severity, const std::string& text) { Keep(severity, text); }};
};

}  // namespace Hometide
