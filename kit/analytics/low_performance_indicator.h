#pragma once

#include <string>

namespace Hometide::Wexa {

/// Reports a frame rate below the remote threshold, at most once per level.
class LowPerformanceIndicator {
public:
  void SetLevel(std::string level) { _level = std::move(level); }

  void Tick();

private:
  std::string _level;
  std::string _reportedLevel;
};

}  // namespace Hometide::Wexa
