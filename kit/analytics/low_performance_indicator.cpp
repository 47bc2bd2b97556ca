/*
 * Compares the momentary frame rate with the remote threshold on each tick and reports a low one
 * together with the current level.
 */
#include "kit/analytics/low_performance_indicator.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/frame_rate.h"
#include "kit/foundation/log.h"

namespace Hometide::Wexa {

void LowPerformanceIndicator::Tick() {
  const int threshold = WexaGameConfig::Instance().GetIntValue(GlobalConfigKeys::LowFPSThreshold);
  const std::optional<float> fps = MomentaryFrameRate();
  // A rate equal to the threshold is not low: with 20, only rates under 20 count. Without a
  // measurement nothing happens.
  if (!fps || *fps >= static_cast<float>(threshold)) return;

  Log::Debug("Tick", "Detected low performance indication");
  if (_level.empty() || _level == _reportedLevel) return;
  _reportedLevel = _level;
  WexaAnalytics::Instance().LogLowPerformanceEvent(_level, *fps, threshold);
}

}  // namespace Hometide::Wexa
