#pragma once

#include "engine/core/routine.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {

/// One show of a video ad, as analytics see it: a "start", and then exactly one of "failed", "canceled",
/// "clicked" and "watched".
class VideoShow {
public:
  explicit VideoShow(AdUnitType type) : _type(type) {}

  /// Probes the connection, reports the start and has the mediation show the ad.
  Routine Begin(std::string adUnit, std::string placement);
  /// Runs from the moment when the ad is displayed, and reports it once it has closed without being canceled.
  Routine ReportWatched(std::string placement);

  /// The ad has earned its revenue or its reward.
  void OnEarned(const AdInfo& ad) { _earnedRevenue = ad.revenue; }

  void OnClicked() { _clicked = true; }

  void OnFailed(const AdInfo& ad) const;
  /// Returns whether the closing ad is the one that earned; otherwise the show counts as canceled.
  bool OnHidden(const AdInfo& ad);

private:
  AdUnitType _type;
  std::optional<double> _earnedRevenue;
  bool _clicked = false;
  bool _hidden = false;
  bool _canceled = false;
};

}  // namespace Hometide::Wexa
