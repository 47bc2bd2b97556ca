/*
 * Lists kit screens by name for the playtest tool, each with a function that builds or shows it.
 * The panels and ads are instantiated directly, without a game flow leading to them.
 */
#include "kit/app_open/wexa_app_open_screen.h"
#include "kit/review/wexa_review.h"
#include "platform/local/placeholder_ad.h"
#include "screens/rate_us/rate_us_panel_middle.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

void OpenRateUs() { Instantiate(BuildRateUsPanel).Require<RateUsPanelMiddle>().Open(); }

// The panel has to be open before the yes answer is given, so this entry shows what follows the
// tap.
void AnswerRateUs() {
  OpenRateUs();
  Wexa::WexaReview::Instance().OnYesButtonClicked();
}

void PlayPlaceholderAd() {
  auto& ad = Instantiate([](Object& object) { BuildPlaceholderAd(object, true); }).Require<PlaceholderAd>();
  // Play is a coroutine and does its work when awaited, so it needs a routine to run it.
  ad.StartRoutine([&ad]() -> Routine { co_await ad.Play(); });
}

const Playtest::ScreenList kScreens{{"kit_rate_us", OpenRateUs},
                                    {"kit_rate_us_yes", AnswerRateUs},
                                    {"kit_placeholder_ad", PlayPlaceholderAd, 2},
                                    {"kit_placeholder_banner", [] { Instantiate(BuildPlaceholderBanner); }},
                                    {"kit_app_open", [] { Wexa::WexaAppOpenScreen::Instance().Show(); }}};

}  // namespace
}  // namespace Hometide
