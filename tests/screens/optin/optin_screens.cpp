/*
 * Lists the opt-in popups as playtest screens, one for each combination of popup type, extras and
 * taps worth seeing. Entry packs such a combination into a function that parses a sample set,
 * creates the controller, opens the popup and presses the named buttons. Nothing is built until a
 * screen is opened.
 */
#include "art/ui/ui.h"
#include "screens/optin/idfa_optin.h"
#include "screens/optin/idfa_optin_ui.h"
#include "tests/screens/optin/sample_set.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

IDFAOptinUI& AddController() {
  Art::Ui::AddShade(Art::Ui::AddCanvas("Game"), Art::kMint);
  return NewObject("IDFAOptinCanvas").Add<IDFAOptinUI>(kSampleTest);
}

/// A popup type with these extras, after taps on the buttons named.
Playtest::ScreenEntry Entry(std::string name, int popupType, std::string extras = "",
                            std::vector<const char*> taps = {}) {
  // Captures copies, because the screen is opened long after Entry has returned and its arguments
  // are gone.
  const auto open = [=] {
    // The data is set before the controller exists, so the popup finds it when it is enabled.
    IDFAOptin::Instance().Data = ParseSet(SampleSet(popupType, kTwoButtons + extras));
    IDFAOptinUI& controller = AddController();
    // The reference stays valid after open returns, as it refers to the component in the scene and
    // not to a local object. The taps are copied for the same reason.
    controller.After(0, [&controller, taps] {
      controller.EnablePopup(OptinPlace::DebugPanel);
      // The button is looked up again for each tap, so a list such as No, No presses whatever
      // carries that name after the first tap.
      for (const char* button : taps) controller.object().FindDeep(button)->Require<Button>().onClick();
    });
  };
  // The type is padded to two digits: type 1 with "_yes" becomes "optin_01_yes", type 10 alone
  // "optin_10".
  return {fmt::format("optin_{:02}{}", popupType, name), open, 0.7f};
}

// This and the next two strings must stay above kScreens: objects at namespace scope are
// initialized from top to bottom, and the list reads them while it is built.
const std::string kMoreInfo =
    Extra("more_info_transition",
          R"(text: "Tracking tells our partners which ads you have seen. It never tells them your name.")");
const std::string kSteps =
    Extra("multiple", "text_id: 1 order: 1") + Extra("multiple", "text_id: 2 order: 2");
const std::string kTaps =
    Extra("tap_count", "order: 10") + Extra("progress_amount", "order: 15") + Extra("hand_gif");

// Entries of the same type need different suffixes to get different names. The banner is listed
// directly, since it needs neither a popup set nor taps.
const Playtest::ScreenList kScreens{
    Entry("", 1, Extra("emoji") + Extra("x_button")),
    Entry("_pushy", 1,
          Extra("full_subliminal_colors") + Extra("arrows_left_right") + Extra("highlighted_yes") +
              Extra("hand_gif") + Extra("youtube_icon")),
    Entry("_question", 1,
          Extra("question_multiple_single_button", "text_id: 3") + Extra("background_subliminal"), {"Yes"}),
    Entry("_yes", 1, Extra("confetti_particle") + Extra("happy_face_particle") + Extra("happy_thumbsup_face"),
          {"Yes"}),
    Entry("", 2, Extra("x_button")),
    Entry("_stylized", 2, Extra("stylized") + Extra("hand_gif")),
    Entry("_no", 2, Extra("sad_face_particle"), {"No"}),
    Entry("", 6, Extra("x_button")),
    Entry("_more_info", 6, kMoreInfo, {"No"}),
    Entry("", 9, kMoreInfo),
    Entry("", 10, Extra("emoji")),
    Entry("", 11),
    Entry("_confirm", 11, kSteps, {"No", "No"}),
    Entry("", 12),
    Entry("", 13),
    Entry("", 14, Extra("emoji")),
    Entry("_confirm", 14, kSteps + Extra("emoji"), {"No"}),
    Entry("", 15, kTaps + Extra("diamond_icon"), {"Yes", "Yes", "Yes"}),
    Entry("", 16, kTaps, {"Yes", "Yes"}),
    Entry("", 18),
    Entry("_more_info", 18, kMoreInfo + Extra("warning_icon"), {"No"}),
    Entry("", 19),
    Entry("_games", 19, Extra("games_icon")),
    {"optin_banner", [] { AddController().ShowBanner(); }}};

}  // namespace
}  // namespace Hometide
