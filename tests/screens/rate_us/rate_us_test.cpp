/*
 * Checks when the rating request is due, and what a player sees of it. Runs started one after
 * another in a test count as successive sessions over the same settings, which is how level,
 * session and version rules are tried. The request takes the place of an interstitial:
 * RequestInterstitial asks for an ad and verifies that none was placed, after which a test looks
 * at the panel, the events or the stored mark.
 */
#include "engine/core/settings.h"
#include "engine/scene/resources.h"
#include "kit/ads/wexa_ads.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/foundation/constants.h"
#include "kit/review/wexa_review.h"
#include "kit/wexa.h"
#include "screens/rate_us/rate_us_panel_middle.h"
#include "tests/kit_support/kit_test.h"

namespace Hometide {
namespace {

using Wexa::WexaReview;

class RateUs : public KitTest {
protected:
  RateUs() {
    beforeKit = [] {
      Resources<ObjectTemplate>::Add(Wexa::AutoInitialize::kRateUsTemplate, BuildRateUsPanel);
    };
  }

  static Object& Panel() { return *WexaReview::Instance().RateUsPanel; }

  // The level passed is always 1, so what makes a level due is the number of wins, not this
  // argument.
  static void Win() { WexaAnalytics::Instance().LogLevelEvent(1, LevelStatus::Success); }

  // The ad's callback must still come, exactly once, or a game waiting for it would hang.
  void RequestInterstitial() {
    int calls = 0;
    WexaAds::Instance().ShowInterstitial([&] { ++calls; }, "finish", /*ignoreConditions=*/true);
    RunFrames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(mediation->placements, testing::IsEmpty());
  }
};

// Levels count on across sessions: session 2 wins levels 3 and 4, so show level 4 is due at its
// second win. Session 3 is due at its first win only. In session 4 the first win is level 7, so
// both rules match and cancel each other.
TEST_F(RateUs, ItIsDueAtOneLevelOrInOneSessionButNotBoth) {
  // Each case is the next session, and wins two more levels.
  const std::pair<const char*, std::array<bool, 2>> sessions[] = {
      {"", {false, false}},
      {R"("rate_us_show_level": "4")", {false, true}},
      {R"("rate_us_show_session": "3")", {true, false}},
      {R"("rate_us_show_session": "4", "rate_us_show_level": "7")", {false, false}}};
  for (const auto& [settings, dueAfterWin] : sessions) {
    StartWithAds(settings);
    for (const bool due : dueAfterWin) {
      Win();
      EXPECT_EQ(WexaReview::Instance().ShouldShowThisLevel(), due) << settings;
    }
  }
}

TEST_F(RateUs, TheStoresReviewTakesAnInterstitialsPlaceOnce) {
  StartWithAds(R"("rate_us_show_level": "0")");
  RequestInterstitial();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_THAT(firebase->Texts("rate_us", "show_reason"), testing::ElementsAre("new_player"));
  EXPECT_FALSE(WexaReview::Instance().ShouldShowThisLevel());

  // The next run of the same version does not ask again; the first run after an update does.
  StartWithAds(R"("rate_us_show_level": "0")");
  EXPECT_FALSE(WexaReview::Instance().ShouldShowThisLevel());
  // The first hook is copied and called by the new one, because the panel's template is still
  // needed. The older version is stored before the kit starts, so the kit sees an update and then
  // overwrites it.
  const auto addPanel = beforeKit;
  beforeKit = [addPanel] {
    addPanel();
    Settings::SetString(Wexa::Constants::AppVersion, "0.9");
  };
  StartWithAds(R"("rate_us_show_level": "0")");
  EXPECT_TRUE(WexaReview::Instance().ShouldShowThisLevel());
  EXPECT_NE(Settings::GetString(Wexa::Constants::AppVersion), "0.9");
}

TEST_F(RateUs, NoClosesThePanelAndYesLeadsToTheStore) {
  // With "rate_us_type" at "0" the game's own panel opens, which the test before expects to stay
  // closed.
  StartWithAds(R"("rate_us_show_level": "0", "rate_us_type": "0", "rate_us_text": "Thank you")");
  RequestInterstitial();
  ASSERT_TRUE(Panel().IsActive());
  TapButton("No");
  EXPECT_FALSE(Panel().IsActive());
  RunSeconds(2);
  // A refusal stores no mark, so the next request opens the panel again.
  EXPECT_FALSE(Settings::Has(Wexa::Constants::RateUs));

  RequestInterstitial();
  const Label& text = Panel().FindDeep("ReviewText")->Require<Label>();
  // Taken before the tap, so that the thanks can be compared with where the text stood. They are
  // still fully shown 1.2 seconds after "Yes", and the panel is closed by 1.4.
  const Vec3 rest = text.object().LocalPosition();
  TapButton("Yes");
  RunSeconds(1.2f);
  EXPECT_TRUE(Panel().IsActive());
  EXPECT_EQ(text.text, "Thank you");
  EXPECT_EQ(text.color.a, 1);
  EXPECT_THAT(text.object().LocalPosition(), IsNear(rest));
  RunSeconds(0.2f);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_TRUE(Settings::Has(Wexa::Constants::RateUs));

  WexaReview::Instance().Show();
  TapButton("No");
  EXPECT_FALSE(Panel().IsActive()) << "A reopened panel has its buttons back.";
}

}  // namespace
}  // namespace Hometide
