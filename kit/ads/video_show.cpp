/*
 * Follows one video ad from request to report. Begin clears the state and shows the ad, the event
 * handlers fill in the flags, and ReportWatched waits for the closing flag to send the final
 * result, except for a canceled show, which OnHidden reports itself.
 */
#include "kit/ads/video_show.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/foundation/log.h"

namespace Hometide::Wexa {

Routine VideoShow::Begin(std::string adUnit, std::string placement) {
  // The answer is not used here: the ad is requested online or offline.
  co_await InternetConnectionUtils::CheckConnectivity();
  // Not before the wait: the show before this one may still have its report to make.
  *this = VideoShow(_type);
  WexaAnalytics::Instance().SendVideoStartedEvent(_type, placement, "start");
  Mediation::Instance().Show(_type, adUnit, placement);
}

Routine VideoShow::ReportWatched(std::string placement) {
  co_await WaitUntil([this] { return _hidden; });
  // Kept in a local before the next wait, since a new Begin could clear the flags meanwhile.
  // Cancellation outranks a click.
  const std::string result = _canceled ? "canceled" : _clicked ? "clicked" : "watched";
  co_await NextFixedStep();
  if (result != "canceled") WexaAnalytics::Instance().SendVideoWatchEvent(_type, placement, result);
  Log::Debug("OnAdDisplayed", "Rewarded Displayed: {} route", result);
}

void VideoShow::OnFailed(const AdInfo& ad) const {
  WexaAnalytics::Instance().SendVideoWatchEvent(_type, ad.placement, "failed");
}

bool VideoShow::OnHidden(const AdInfo& ad) {
  _hidden = true;
  // Without an earning the optional is empty, which differs from any revenue and so means
  // canceled. Earned 0.02 and closing at 0.02 is not canceled, and neither is earned 0 and closing
  // at 0.
  _canceled = _earnedRevenue != ad.revenue;
  if (_canceled) WexaAnalytics::Instance().SendVideoWatchEvent(_type, ad.placement, "canceled");
  return !_canceled;
}

}  // namespace Hometide::Wexa
