#pragma once

namespace Hometide::Wexa {

/// From now on, reports every paid banner, interstitial and rewarded impression to analytics and to
/// attribution.
void ReportAdRevenue();

}  // namespace Hometide::Wexa
