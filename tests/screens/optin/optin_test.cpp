/*
 * Drives the opt-in flow from outside: a test starts a run at a chosen place, taps buttons by
 * name, and reads back labels, logged events, stored settings and the server's requests. A set
 * reaches the flow either through ServeConfig before the kit starts, or through Ask, which puts a
 * parsed set into IDFAOptin's Data once the run has begun. Settings outlive a run within one test,
 * so restarts can check what is remembered, and loops that reuse the sample test may have to clear
 * its OptinRecords. Where the system's answer matters, AnsweringDialogs is installed and the test
 * passes the answer to OnChoiceToAtt itself.
 */
#include "analytics/analytics.pb.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/debug/debug_options.h"
#include "kit/foundation/constants.h"
#include "kit/wexa.h"
#include "screens/optin/idfa_optin.h"
#include "screens/optin/idfa_optin_ui.h"
#include "screens/wexa_debug_options.h"
#include "tests/screens/optin/sample_set.h"
#include "tests/screens/screen_test.h"

namespace Hometide {
namespace {

using namespace testing;
using enum Wexa::TrackingAuthorizationStatus;

// Popup types that put up an object named "View", which the malformed-data test asserts for each
// of them. Type 17 is absent because it speaks through system dialogs.
constexpr int kViewTypes[] = {1, 2, 6, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
// Text 2 is listed before text 1, so a view that ignored `order` would show "Second" too early.
// With the test's own text 0 this makes three steps: 0, 1, 2.
const std::string kSteps =
    Extra("multiple", "text_id: 2 order: 2") + Extra("multiple", "text_id: 1 order: 1");
const std::string kMoreInfo = Extra("more_info_transition", R"(text: "More")");

/// A system that has the dialogs. The test gives their answers.
struct AnsweringDialogs : SystemDialogs {
  // True tells the flow that an answer will come, so a view stays up after the choice until the
  // test calls OnChoiceToAtt.
  bool RequestTrackingAuthorization() override { return true; }

  void LaunchInAppBrowser(const std::string& url) override { browsed.push_back(url); }

  void LaunchFakeTrackingNativePopupV2(int buttonCount, const Dialog& dialog) override {
    launched.push_back(fmt::format("{} {}", buttonCount, dialog.yesButtonText));
  }

  std::vector<std::string> launched;
  std::vector<std::string> browsed;
};

class Optin : public ScreenTest {
protected:
  // The hook is set in the constructor so that it is in place before a test's first StartKit call.
  Optin() {
    beforeKit = [] {
      InstallOptinCanvas();
      WexaDebugOptions::Register();
    };
  }

  /// Begins a run whose services file names the sample test.
  void StartAt(OptinPlace place) {
    // Doubled braces are fmt's escapes for single ones. The place travels as a number inside a
    // string.
    StartKit(fmt::format(
        R"("kit": {{"optin_test": "{}", "log_level": 1}}, "remote_config": {{"optin_where": "{}"}})",
        kSampleTest, static_cast<int>(place)));
  }

  /// Begins a run and asks for the test of this set.
  void Ask(const std::string& set) {
    // The data is replaced after the start, so nothing has to be served. The place is Custom, so
    // the flow is asked for by hand through OnCustomPlace.
    StartAt(OptinPlace::Custom);
    IDFAOptin::Instance().Data = ParseSet(set);
    IDFAOptinUI::OnCustomPlace();
    RunSeconds(0.3f);
  }

  void Open(int popupType, const std::string& extras = "") {
    Ask(SampleSet(popupType, kTwoButtons + extras));
  }

  /// One number of each event of that name, in order.
  std::vector<int> Numbers(const std::string& event, const std::string& name) const {
    // An event without the parameter is skipped, so a missing number shows as a shorter list. The
    // value may be text or an int64; std::get throws on another type.
    std::vector<int> numbers;
    for (const auto& [logged, parameters] : firebase->events) {
      const auto found = std::ranges::find(parameters, name, &Firebase::Parameter::name);
      if (logged != event || found == parameters.end()) continue;
      const auto* text = std::get_if<std::string>(&found->value);
      numbers.push_back(text ? std::stoi(*text) : static_cast<int>(std::get<int64_t>(found->value)));
    }
    return numbers;
  }

  std::vector<int> Clicks() const { return Numbers("warmup_click", "option"); }

  static bool IsViewUp() { return FindObject("View") != nullptr; }
};

TEST_F(Optin, WithoutATestInTheServicesFileThereIsNoCanvas) {
  // A set is served and a place is given, but no "optin_test" names the test, as StartAt would do.
  ServeConfig("game {} optin {" + SampleSet(1, kTwoButtons) + "}");
  StartKit(R"("remote_config": {"optin_where": "1"})");
  EXPECT_EQ(FindObject("IDFAOptinCanvas"), nullptr);
}

TEST_F(Optin, AServedTestShowsByItsOccurenceAcrossRestartsAndReportsEachShow) {
  // The number is how many of at most six runs must show the view. A limit below six is run once
  // past itself: "once" gives two runs, the second without a view, and "every_level_until_5" hides
  // the sixth.
  const std::pair<const char*, int> rules[] = {
      {"once", 1}, {"every_level_until_3", 3}, {"every_level_until_5", 5}, {"even_no", 6}, {"every_time", 6}};
  int total = 0;
  for (const auto& [occurence, limit] : rules) {
    ServeConfig("game {} optin {" + SampleSet(13, kTwoButtons, occurence) + "}");
    for (int run = 1; run <= std::min(limit + 1, 6); ++run) {
      SCOPED_TRACE(fmt::format("{}, run {}", occurence, run));
      StartAt(OptinPlace::SessionStart);
      ASSERT_EQ(IsViewUp(), run <= limit);
      if (IsViewUp()) {
        TapButton("Yes");
        // Exactly one impression in this run, with a count that goes on from the runs before: run
        // 3 must report 3, not 1.
        EXPECT_THAT(Numbers("warmup_impression", "shown_times"), ElementsAre(run));
        EXPECT_THAT(firebase->Texts("warmup_click", "shown_at"), ElementsAre("SessionStart"));
        ++total;
      }
      EXPECT_TRUE(TouchesReachTheGame());
      // The kit must have dropped this stored entry before the next run cuts in, because the
      // totals at the end rely on the events having reached the server.
      ASSERT_TRUE(Await([] { return !Settings::Has(Wexa::Constants::EventDatagRPC); }));
    }
    // The rules share one test identifier, so without this the next rule would start from the last
    // one's shown count.
    OptinRecords(kSampleTest).Clear();
  }

  // Events may arrive singly through Track or in batches through TrackAll, so both are summed. The
  // rules show 1 + 3 + 5 + 6 + 6 = 21 views, and as many impressions and clicks are expected.
  std::map<std::string, int> tracked;
  for (const auto& event : Server().AnsweredRequests<analyticspb::Event>("Track")) ++tracked[event.type()];
  for (const auto& batch : Server().AnsweredRequests<analyticspb::Events>("TrackAll")) {
    for (const auto& event : batch.events()) ++tracked[event.type()];
  }
  EXPECT_EQ(tracked["warmup_impression"], total);
  EXPECT_EQ(tracked["warmup_click"], total);
}

TEST_F(Optin, TheDebugClearForgetsTheLiveTestsRecordsAndAlwaysTheAnswer) {
  ServeConfig("game {} optin {" + SampleSet(13, kTwoButtons, "once") + "}");
  // Stores an answer first, so that its absence afterwards is the work of "Clear". Returns whether
  // the answer, and then the test's shown record, are still there.
  const auto clear = [] {
    Settings::SetInt("IDFAOptinResponse", 1);
    DebugOptions::Category(WexaDebugOptions::kCategory).Press("Clear");
    return std::pair(Settings::Has("IDFAOptinResponse"), Settings::Has(kSampleTest + std::string("_shown")));
  };
  StartAt(OptinPlace::SessionStart);
  ASSERT_TRUE(IsViewUp());
  TapButton("Yes");  // The flow now waits for the system dialog, which never answers here.
  EXPECT_EQ(IDFAOptinUI::GetCurrentTestIdentifier(), kSampleTest);
  EXPECT_EQ(clear(), std::pair(false, false));

  // The clear above lets the "once" test show again, and this run uses that show up. The run after
  // it has no current test, so "Clear" removes the answer but leaves the shown record.
  StartAt(OptinPlace::SessionStart);
  TapButton("Yes");
  StartAt(OptinPlace::SessionStart);  // Its one show is used up: the flow ends at once.
  EXPECT_FALSE(IsViewUp());
  EXPECT_EQ(IDFAOptinUI::GetCurrentTestIdentifier(), "");
  EXPECT_EQ(clear(), std::pair(false, true));
}

TEST_F(Optin, SizedCardsTakeTheSameShareOfTheWidthOnAnyScreen) {
  // The second screen doubles only the width, and both sides of the popup double with it: 812 /
  // 1125 and 1624 / 2250 are both about 0.72.
  const std::pair<Vec2i, Vec2> designs[] = {{{1125, 2436}, {812, 850}}, {{2250, 2436}, {1624, 1700}}};
  for (const auto& [screen, popup] : designs) {
    Screen::Resize(screen);
    EXPECT_NEAR(IDFAOptinUI::GetPopupSize().x, popup.x, 0.1f);
    EXPECT_NEAR(IDFAOptinUI::GetPopupSize().y, popup.y, 0.1f);
  }
  for (const int popupType : {2, 10}) {
    // The expected scale follows the screen's proportions, not its pixel count: 0.75 to 0.5625 is
    // 4/3, and so is 1.28 to 0.96.
    for (const auto& [screen, scale] : {std::pair(Vec2i{540, 960}, 0.96f), {{1200, 1600}, 1.28f}}) {
      config.screenSize = screen;
      Open(popupType);
      EXPECT_NEAR(FindObject("Card")->LocalScale().x, scale, 0.01f) << popupType << " " << screen.x;
    }
  }
}

TEST_F(Optin, ATappedLinkOfTheTitleIsLoggedByItsPlaceAndOpened) {
  std::string set = SampleSet(1, kTwoButtons);
  const std::string title = R"("Keep $GAME_NAME free")";
  // The new title is in single quotes, which protobuf's text format allows, so the links' double
  // quotes need no escapes. If the sample title changes, find gives npos and replace throws
  // std::out_of_range.
  set.replace(
      set.find(title), title.size(),
      R"('Read <link="https://a.example/terms">terms</link> or <link="https://b.example/data">data</link>')");
  Ask(set);
  const auto& dialogs = SystemDialogs::Install<AnsweringDialogs>();
  Label* heading = nullptr;
  for (const auto& label : FindAll<Label>()) {
    if (label->text.find("<link") != std::string::npos) heading = label.Get();
  }
  ASSERT_NE(heading, nullptr);
  const std::optional<Vec2> second = heading->FindLink("https://b.example/data");
  ASSERT_TRUE(second);
  std::vector<std::string> lines;
  // Declared after `lines`, so it is destroyed before the vector that it refers to.
  const LogListener listener([&lines](LogSeverity, const std::string& line) { lines.push_back(line); });
  Tap(*second);
  EXPECT_THAT(dialogs.browsed, ElementsAre("https://b.example/data"));
  // Places count from 0, so the second link logs "1".
  EXPECT_THAT(lines, Contains("1"));
}

TEST_F(Optin, EachPlaceAsksAtItsLevel) {
  // The last value is the level at whose end the view must come up; the levels from 0 below it are
  // ended first and must not bring it. For Level1 a win asks at 2 but a loss at 1.
  const std::tuple<OptinPlace, void (*)(int), int> cases[] = {{OptinPlace::Level1, Wexa::OnLevelWin, 2},
                                                              {OptinPlace::Level1, Wexa::OnLevelLose, 1},
                                                              {OptinPlace::Level2, Wexa::OnLevelWin, 3},
                                                              {OptinPlace::Level2, Wexa::OnLevelLose, 2},
                                                              {OptinPlace::FirstWin, Wexa::OnLevelWin, 2}};
  for (const auto& [place, endLevel, due] : cases) {
    StartAt(place);
    IDFAOptin::Instance().Data = ParseSet(SampleSet(13, kTwoButtons));
    OptinRecords(kSampleTest).Clear();
    for (int level = 0; level <= due; ++level) {
      endLevel(level);
      EXPECT_EQ(IsViewUp(), level == due) << NameOf(place) << level;
    }
  }
}

TEST_F(Optin, EachViewIsLeftByItsStepsWithOneReportAndNoStoredAnswer) {
  // `taps` are pressed in order and must end the view, and `option` is the choice in its single
  // logged click. With kSteps on type 1, "Yes" ends it at once with 1, while "No" walks through
  // texts 0, 1 and 2 and the third one ends it with 0.
  const struct {
    int popupType;
    std::string extras;
    std::vector<const char*> taps;
    int option;
  } cases[] = {{1, kSteps, {"Yes"}, 1},
               {1, kSteps, {"No", "No", "No"}, 0},
               {1, Extra("multiple_switch"), {"No", "No"}, 0},
               {1, Extra("question_multiple", "text_id: 3"), {"Yes", "Yes"}, 1},
               {1, Extra("sad_face_particle"), {"No"}, 0},
               {1, Extra("confetti_particle") + Extra("happy_face_particle"), {"Yes"}, 1},
               {2, kMoreInfo, {"No", "Yes", "Yes"}, 1},
               {2, Extra("sad_face_particle"), {"No"}, 0},
               {2, Extra("disabled_no") + Extra("happy_thumbsup_face"), {"No", "Yes"}, 1},
               {6, kMoreInfo, {"No", "Yes", "Yes"}, 1},
               {6, "", {"No"}, 0},
               {9, kMoreInfo, {"Yes", "Privacy", "MoreInfo", "Yes", "Yes", "Privacy", "Yes"}, 1},
               {10, "", {"No"}, 0},
               {11, "", {"Yes"}, 1},
               {11, "", {"No"}, 0},
               {11, kSteps, {"No", "No", "Yes", "No", "No", "No"}, 1},
               {12, kSteps, {"Yes", "Yes", "Yes"}, 1},
               {13, "", {"Yes"}, 1},
               {14, "", {"No"}, 0},
               {14, kSteps, {"No", "Yes", "No", "No"}, 1},
               {14, kSteps + Extra("aggressive_optin"), {"No", "Yes"}, 1},
               {15, Extra("tap_count", "order: 3"), {"Yes", "Yes", "Yes"}, 1},
               {16, "", {"Yes"}, 1},
               {18, kMoreInfo, {"No", "No", "Yes"}, 1},
               {19, "", {"Yes"}, 1},
               {19, "", {"No"}, 0}};

  for (const auto& [popupType, extras, taps, option] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", popupType, extras));
    Open(popupType, extras);
    // With the time scale at 0, the views must still get through their steps, as over a paused
    // game.
    Time::SetScale(0);
    for (const char* button : taps) {
      TapButton(button);
      RunFrames(140);
    }
    EXPECT_THAT(Clicks(), ElementsAre(option));
    EXPECT_TRUE(TouchesReachTheGame());
    EXPECT_FALSE(OptinRecords::HasOptinResponse());
  }
}

TEST_F(Optin, TheRichViewWalksItsTextsByOrderAndItsQuestionsWithTheirButtons) {
  Open(1, kSteps + Extra("x_button", "after_seconds: 2"));
  EXPECT_EQ(TextOf("Title"), "Keep \"Hometide\" free");
  TapButton("No");
  EXPECT_EQ(TextOf("Title"), "First");
  // The button is absent until its 2 seconds have passed. Leaving by it is no choice, so no click
  // is logged.
  EXPECT_EQ(FindObject("Close"), nullptr);
  RunSeconds(2);
  TapButton("Close");
  EXPECT_TRUE(TouchesReachTheGame());
  EXPECT_THAT(Clicks(), IsEmpty());

  // These come after the two buttons that Open puts in, so the question takes the second pair.
  // "Nope" names no option, which reads as 0 and makes it the No button.
  Open(1, R"(buttons { text: "Nope" } buttons { option: 1 text: "Sure" })" +
              Extra("question_multiple", "text_id: 3"));
  TapButton("Yes");
  EXPECT_THAT((std::array{TextOf("Yes"), TextOf("No"), TextOf("Description")}),
              ElementsAre("Sure", "Nope", "(not shown)"));
}

TEST_F(Optin, TheBarGrowsWithTapsUpToAllAndFallsBetweenThem) {
  const std::string extras = Extra("tap_count", "order: 10") + Extra("progress_amount", "order: 15");
  Open(15, extras);
  // A tap adds 15, and the seventh stops at 100 instead of 105. Eight taps stay below the
  // tap_count of 10, which would end the view.
  for (const char* percent : {"15%", "30%", "45%", "60%", "75%", "90%", "100%", "100%"}) {
    TapButton("Yes");
    EXPECT_EQ(TextOf("Percent"), percent);
  }
  Open(15, extras + Extra("kill_progress"));
  TapButton("Yes");
  RunSeconds(1);
  // From 15% the bar loses 11 or 12 points in the second, and either is accepted.
  EXPECT_THAT(TextOf("Percent"), AnyOf("3%", "4%"));
}

TEST_F(Optin, WhereTheSystemAnswersADelayedViewWaitsAndTheAnswerHoldsForGood) {
  Open(18);
  SystemDialogs::Install<AnsweringDialogs>();
  TapButtons({"Yes", "Yes"});
  EXPECT_TRUE(IsViewUp());
  EXPECT_THAT(Clicks(), ElementsAre(1));
  // The two choices are reported apart: `option` 0 is this denial, `warmup_choice` 1 the earlier
  // Yes. Until the answer comes, the view stays and the second tap on Yes logs no second click.
  IDFAOptinUI::Instance()->OnChoiceToAtt(DENIED);
  RunFrames();
  EXPECT_EQ(FindObject("IDFAOptinCanvas"), nullptr);
  EXPECT_THAT(Numbers("optin_click", "option"), ElementsAre(0));
  EXPECT_THAT(Numbers("optin_click", "warmup_choice"), ElementsAre(1));

  // A new run over the same settings: even a direct EnablePopup is turned down, because the denial
  // was stored.
  StartAt(OptinPlace::Off);
  IDFAOptin::Instance().Data = ParseSet(SampleSet(18, kTwoButtons));
  IDFAOptinUI::Instance()->EnablePopup(OptinPlace::DebugPanel);
  EXPECT_EQ(LoggedCount("This user already answered the optin"), 1);
  EXPECT_FALSE(IsViewUp());
}

TEST_F(Optin, TheDialogChainTakesAnswersUntilItsFirstYes) {
  StartAt(OptinPlace::Custom);
  const auto& dialogs = SystemDialogs::Install<AnsweringDialogs>();
  IDFAOptin::Instance().Data = ParseSet(SampleSet(17, kTwoButtons + kMoreInfo));
  EXPECT_TRUE(IDFAOptinUI::OnCustomPlace());
  // DENIED on the first dialog opens the one with the single "Back" button, AUTHORIZED there
  // returns to the first, and AUTHORIZED on that is the Yes, kept as the test's own choice. A
  // fourth answer, given below, is stored as the opt-in response.
  for (const auto answer : {DENIED, AUTHORIZED, AUTHORIZED}) IDFAOptinUI::Instance()->OnChoiceToAtt(answer);
  EXPECT_THAT(dialogs.launched, ElementsAre("2 Yes, please", "1 Back", "2 Yes, please"));
  EXPECT_EQ(Settings::GetInt("sample_custom_choice_clicked"), 1);
  EXPECT_FALSE(OptinRecords::HasOptinResponse());
  IDFAOptinUI::Instance()->OnChoiceToAtt(AUTHORIZED);
  EXPECT_EQ(Settings::GetInt("IDFAOptinResponse"), 1);
}

TEST_F(Optin, TypesWithoutAViewAndAClosedBannerSwallowNoTouch) {
  for (const int popupType : {-1, 0, 3, 8, 17, 20, 99}) {
    Ask(SampleSet(popupType, "text_id: 404"));
    EXPECT_TRUE(IDFAOptinUI::Instance()->IsShowing());
    EXPECT_TRUE(TouchesReachTheGame()) << popupType;
    // Type 20 logs no warm-up impression, and type 8 logs both kinds.
    EXPECT_EQ(firebase->events.count("warmup_impression"), popupType == 20 ? 0u : 1u);
    EXPECT_EQ(firebase->events.count("optin_impression"), popupType == 8 || popupType == 20 ? 1u : 0u);
  }
  IDFAOptinUI::Instance()->ShowBanner();
  TapButton("Dismiss");
  EXPECT_TRUE(TouchesReachTheGame());
}

TEST_F(Optin, ASetThatCannotRunWarnsAndEndsTheFlow) {
  // In turn: an empty set, a config without the wanted identifier, and an occurence that no rule
  // knows.
  const std::pair<std::string, const char*> cases[] = {
      {"", "Invalid data"},
      {"configs {} texts {}", "Could not find test id sample"},
      {SampleSet(1, "", "sometimes"), "Unknown occurence"}};
  for (const auto& [set, warning] : cases) {
    Ask(set);
    EXPECT_EQ(LoggedCount(warning), 1);
    EXPECT_EQ(FindObject("IDFAOptinCanvas"), nullptr);
    // The flow stays ended: asking again in the same run returns false.
    EXPECT_FALSE(IDFAOptinUI::OnCustomPlace());
  }
}

TEST_F(Optin, EveryViewOfAMalformedTestCanBeLeft) {
  // Covers unknown text ids and extras, an option other than 0 and 1, extras without their fields,
  // extras that compete, and negative or huge numbers. Six sets over 13 view types make 78 runs.
  const std::string malformed[] = {
      "",
      "text_id: 404 " + Extra("multiple"),
      "buttons { option: 7 }" + Extra("multiple", "text_id: 404") + Extra("emoji") + Extra("unheard_of"),
      kTwoButtons + Extra("multiple_switch") + Extra("multiple") + Extra("more_info_transition"),
      kTwoButtons + Extra("question_multiple") + Extra("question_multiple_single_button") + Extra("hand_gif"),
      Extra("tap_count", "order: -3") + Extra("progress_amount", "order: 9223372036854775807") +
          Extra("x_button", "after_seconds: -1")};
  for (const int popupType : kViewTypes) {
    for (const std::string& data : malformed) {
      SCOPED_TRACE(fmt::format("{} {}", popupType, data));
      Ask(SampleSet(popupType, data));
      ASSERT_TRUE(IsViewUp());
      for (const char* button : {"No", "No", "No", "No", "Privacy", "Yes", "Yes", "Yes"}) {
        // Which buttons exist depends on the type and on how far the taps have come, so absent
        // ones are passed over. What counts is that the view is gone in the end.
        if (FindObject(button)) TapButton(button);
      }
      EXPECT_TRUE(TouchesReachTheGame());
    }
  }
}

}  // namespace
}  // namespace Hometide
