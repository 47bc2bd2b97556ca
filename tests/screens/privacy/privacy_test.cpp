/*
 * Runs the consent flow and its screens by touch, and checks the result handed to the game, the
 * answers sent to the server and the addresses opened. StartFlow serves a consent block and runs
 * the flow as a game would, while tests of single screens call CreateKit and open a screen through
 * GDPRUI. The recording device keeps addresses instead of opening them, and Reported reads the
 * answers from the server's side.
 */
#include "engine/core/settings.h"
#include "engine/debug/debug_options.h"
#include "engine/scene/resources.h"
#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "kit/consent/gdpr.h"
#include "kit/foundation/constants.h"
#include "kit/wexa.h"
#include "screens/privacy/gdpr_ui.h"
#include "screens/privacy/question_screens.h"
#include "screens/wexa_debug_options.h"
#include "tests/screens/screen_test.h"

namespace Hometide {
namespace {

using namespace testing;
using Wexa::GDPR;
using Result = Wexa::SessionConsentResult;

class Privacy : public ScreenTest {
protected:
  Privacy() {
    beforeKit = [this] {
      device = Device::Install<RecordingDevice>();
      Resources<ObjectTemplate>::Add(Wexa::AutoInitialize::kConsentTemplate, BuildGDPRCanvas);
      WexaDebugOptions::Register();
    };
  }

  // May be called several times in a test: the results of the flow before are dropped ahead of the
  // new Start.
  void StartFlow(const std::string& consentBlock) {
    ServeConfig("game {} " + consentBlock);
    StartKit();
    results.clear();
    GDPR::Instance().Start([this](Result result) { results.push_back(result); });
  }

  static void OpenSettings() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(DebugOptions::Category(WexaDebugOptions::kCategory).Press("Show GDPR settings"));
  }

  // value() throws if the text has no such link, so a missing link cannot pass as a tap without
  // effect.
  void TapLink(std::string_view id) { Tap(FindObject("Description")->Require<Label>().FindLink(id).value()); }

  /// What the server has been told, once it has heard `count` answers and had time for more.
  std::vector<bool> Reported(size_t count) {
    // Waiting for `count` calls alone would miss a surplus report, so 300 more frames pass before
    // the requests are read.
    EXPECT_TRUE(Await([&] { return Server().Calls("GiveConsent").size() >= count; }));
    int frames = 0;
    EXPECT_TRUE(Await([&] { return ++frames > 300; }));
    std::vector<bool> answers;
    for (const auto& request :
         Server().AnsweredRequests<gameconfig::v1::gdpr::services::GiveConsentRequest>("GiveConsent")) {
      answers.push_back(request.ads_consent());
    }
    return answers;
  }

  Handle<RecordingDevice> device;
  std::vector<Result> results;
};

TEST_F(Privacy, WithdrawingFromTheDebugPanelReportsOneRefusal) {
  StartFlow("gdpr { needs_consent: true has_consent: true ads_consent: true }");
  OpenSettings();
  TapLink("withdraw");
  EXPECT_EQ(TextOf("Save"), "Save my choice");
  // Going back drops the choice, so the second showing must start with the plain button again and
  // the link has to be tapped anew.
  TapButtons({"Save", "Back"});
  EXPECT_EQ(TextOf("Save"), "Keep playing") << "A new showing forgets the link.";
  TapLink("withdraw");
  TapButtons({"Save", "Confirm", "Confirm"});

  EXPECT_THAT(Reported(1), ElementsAre(false));
  EXPECT_EQ(GDPR::Instance().SessionConsentResult, (Result{true, false}));
  TapButton("Dismiss");
  EXPECT_TRUE(TouchesReachTheGame());
}

TEST_F(Privacy, TheFlowAsksNothingUnlessAnAnswerIsNeededAndMissing) {
  // The second member of Result is the ads consent. Where no consent is needed it is true even for
  // an empty block, whose ads_consent reads as false. In the last case an answer exists and is a
  // refusal, so nothing is asked but the banner shows.
  const std::tuple<const char*, Result, bool> cases[] = {
      {"", {false, true}, false},
      {"gdpr {}", {false, true}, false},
      {"gdpr { has_consent: true ads_consent: true }", {false, true}, false},
      {"gdpr { has_consent: true needs_consent: true }", {true, false}, true}};
  for (const auto& [block, result, banner] : cases) {
    StartFlow(block);
    EXPECT_THAT(results, ElementsAre(result)) << block;
    EXPECT_EQ(FindObject("Banner") != nullptr, banner) << block;
    EXPECT_FALSE(FindObject("Card") || Settings::Has(Wexa::Constants::GDPRPrefKey)) << block;
  }
}

TEST_F(Privacy, TheQuestionUsesTheServedTextsAndCompletesOnce) {
  // The served text holds a backslash and an "n", not a line break; the screen has to turn them
  // into one and put in the game's name. "Start" gets no served text and keeps the screen's own.
  StartFlow(
      R"(gdpr { needs_consent: true localization { initial_text_title: "Hi,\\n[REPLACE_GAME_NAME]" } })");
  EXPECT_EQ(TextOf("Title"), "Hi,\nHometide");
  EXPECT_EQ(TextOf("Start"), "Start playing");
  TapButtons({"Ads", "Privacy", "Start", "AgeLink"});
  EXPECT_THAT(results, IsEmpty()) << "The age is not ticked yet.";
  EXPECT_THAT(device->opened, ElementsAre(EndsWith("/terms")));

  // The second tap on "Ads" takes the tick off again, which makes this a refusal and brings the
  // two confirmations.
  TapButtons({"Ads", "Age", "Start", "Confirm", "Confirm"});
  EXPECT_THAT(Reported(1), ElementsAre(false));
  TapButtons({"Settings", "Advertising", "Save"});
  EXPECT_THAT(Reported(2), ElementsAre(false, true));
  // The later change in the settings is reported to the server but does not call the flow's
  // callback again.
  EXPECT_THAT(results, ElementsAre(Result{true, false}));
}

TEST_F(Privacy, EveryScreenCanBeLeftByTouch) {
  // A case that leaves out `answer` gets an empty optional: that way out must leave no session
  // result at all.
  const struct {
    std::function<void(GDPRUI&)> open;
    std::vector<const char*> taps;
    std::optional<bool> answer;
  } cases[] = {
      {&GDPRUI::ActivateInitialScreen, {"Privacy", "Ads", "Age", "Start"}, true},
      {&GDPRUI::Activate<UILearnMoreGDPR>, {"Close"}},
      {&GDPRUI::Activate<UILearnMoreGDPR>, {"PrivacySettings", "Privacy", "Ads", "Age", "Start"}, true},
      {&GDPRUI::Activate<UIFirstConsentGDPR>, {"Back"}},
      {&GDPRUI::Activate<UIFirstConsentGDPR>, {"Advertising", "Analytics", "Save"}, true},
      {&GDPRUI::Activate<UIFirstConsentGDPR>, {"Advertising", "Save", "Confirm"}, true},
      {&GDPRUI::ActivateSettingsPanel,
       {"DeleteMyData", "Back", "Save", "Confirm", "Confirm", "Dismiss"},
       false}};

  for (const auto& [open, taps, answer] : cases) {
    SCOPED_TRACE(PrintToString(taps));
    CreateKit();
    open(GDPRUI::Instance());
    EXPECT_FALSE(TouchesReachTheGame());
    TapButtons(taps);
    EXPECT_TRUE(TouchesReachTheGame());
    const auto& result = GDPR::Instance().SessionConsentResult;
    EXPECT_EQ(result ? std::optional(result->AdsConsent) : std::nullopt, answer);
  }
}

TEST_F(Privacy, OnlyWebAndMailLinksOfARemoteTextOpen) {
  CreateKit();
  const char* links[] = {"HTTPS://a.example", "file:///etc/passwd", "mailto:a@a.example", "market://details"};
  std::string text;
  // The escapes are JSON's, since the text is stored inside a JSON object below. The line breaks
  // give each link a line of its own to tap.
  for (const char* link : links) text += fmt::format(R"(<link=\"{}\">A link</link>\n)", link);
  Settings::SetString(Wexa::Constants::GDPRPrefKey, R"({"DeleteDesc": ")" + text + "\"}");
  GDPRUI::Instance().ActivateDeleteScreen();
  for (const char* link : links) TapLink(link);
  TapButton("Address");
  // The scheme is matched whatever its case, so "HTTPS" opens, while "file" and "market" do not.
  EXPECT_THAT(device->opened, ElementsAre(links[0], links[2], EndsWith("/request")));
}

TEST_F(Privacy, DamagedTextsLeaveTheScreensOwn) {
  CreateKit();
  // A lone brace is not complete JSON, so no text can be taken from it and the title falls back to
  // the built-in one.
  Settings::SetString(Wexa::Constants::GDPRPrefKey, "{");
  GDPRUI::Instance().ActivateInitialScreen();
  EXPECT_EQ(TextOf("Title"), "Welcome to Hometide!");
  ExpectError("consent texts");
}

}  // namespace
}  // namespace Hometide
