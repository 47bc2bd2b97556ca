#pragma once

#include <optional>

#include "engine/core/per_run.h"
#include "kit/analytics/parameters.h"

namespace Hometide {

/// The one entry point for analytics.
class WexaAnalytics {
public:
  static WexaAnalytics& Instance() { return PerRun<WexaAnalytics>(); }

  bool IsFirstSession() const { return true; }

  /// `duration`, in seconds, is what a win reports when no level start was logged.
  void LogLevelEvent(int progress, const NumberOrText& level, LevelStatus status,
                     std::optional<double> duration = {}, const ExtraParams& extraParams = {}) {}

  void LogLevelStartStatistics(int levelNumber, const std::string& levelName, int levelCount,
                               const std::string& levelDifficulty, int levelLoop,
                               const std::string& levelType) {}

  void LogLevelFinishStatistics(int levelNumber, const std::string& levelName, int levelCount,
                                const std::string& levelDifficulty, int levelLoop,
                                const std::string& levelType, const std::string& result, int time,
                                int retryCount) {}

  void LogAbGroup() {}
};

}  // namespace Hometide
