/*
 * Takes one opt-in test from its trigger to a stored answer. The first frame, the level hooks and
 * the game's own call all lead to EnablePopup, which checks the plan, the place and the occurrence
 * before Open picks a warm-up by popup type. The click methods report the warm-up's choice, and
 * OnChoiceToAtt receives the system dialog's answer, stores it and ends the flow. Ending clears
 * the shared instance and destroys the canvas, so that must stay the last step on any path.
 */
#include "screens/optin/idfa_optin_ui.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/hooks.h"
#include "kit/settings.h"
#include "platform/system_dialogs.h"
#include "screens/optin/idfa_optin.h"
#include "screens/optin/optin_events.h"
#include "screens/optin/views/views.h"

namespace Hometide {
namespace {

namespace Log = Wexa::Log;

constexpr int kSortOrder = 910;
constexpr const char* kTag = "EnablePopup";

// The popup types that have no view.
constexpr int64_t kSystemStyleDialog = 8;
constexpr int64_t kDialogChain = 17;
constexpr int64_t kNoWarmup = 20;

/// This one test stops asking after a yes inside its dialog chain.
constexpr std::string_view kChainTest = "14_79_3";

}  // namespace

Vec2 IDFAOptinUI::GetPopupSize() {
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // At 750 x 1334 the ratio is about 0.562 against the reference's 0.462, so k is about 1.217 and
  // the card about 989 x 1035.
  const float k = ratio / (ReferenceResolution.x / ReferenceResolution.y);
  return {812 * k, 850 * k};
}

bool IDFAOptinUI::OnCustomPlace() {
  // An answer to an earlier test also stops this one, as the response is stored without a test
  // identifier. True means that EnablePopup was called; the occurrence check in there may still
  // decline.
  if (!_instance || OptinRecords::HasOptinResponse() || CurrentTestPlace() != OptinPlace::Custom)
    return false;
  _instance->EnablePopup(OptinPlace::Custom);
  return true;
}

void IDFAOptinUI::OnCreate() {
  _instance = this;
  // The level hooks below have to reach this controller after a change of scene.
  object().KeepAcrossScenes();
  object().Add<RectTransform>().Stretch();
  object().Add<Canvas>(kSortOrder);
  Wexa::Hooks::Instance().optinLevelWon.Add(this, &IDFAOptinUI::OnLevelWin);
  Wexa::Hooks::Instance().optinLevelLost.Add(this, &IDFAOptinUI::OnLevelLose);
}

void IDFAOptinUI::OnFirstFrame() {
  if (CurrentTestPlace() == OptinPlace::SessionStart) EnablePopup(OptinPlace::SessionStart);
}

bool IDFAOptinUI::OnLevelWin(int progress) {
  using enum OptinPlace;
  const OptinPlace place = CurrentTestPlace();
  const bool shown = Records().WasShown();
  // A win is matched one higher than a loss: Level1 is due at progress 2 here but at 1 in
  // OnLevelLose. Once the test has been shown, Level1 and Level2 are due at later level ends too,
  // and the occurrence alone decides whether it repeats.
  const bool due =
      place == SessionStart || (place == Level1 && (progress == 2 || shown)) ||
      (place == Level2 && (progress == 3 || shown)) || (place == FirstWin && progress == 2) ||
      (place == SecondLevelInSession && WexaAnalytics::Instance().counts.SessionCompletedLevelCount == 2);
  if (due) EnablePopup(place);
  return due;
}

void IDFAOptinUI::OnLevelLose(int progress) {
  using enum OptinPlace;
  const OptinPlace place = CurrentTestPlace();
  const bool shown = Records().WasShown();
  const bool due = place == SessionStart || (place == Level1 && (progress == 1 || shown)) ||
                   (place == Level2 && (progress == 2 || shown));
  if (due) EnablePopup(place);
}

void IDFAOptinUI::EnablePopup(OptinPlace where) {
  // A controller that has been replaced or has ended its flow must not ask, and neither of these
  // cases destroys anything.
  if (BannerMode || _instance != this) return;
  std::optional<OptinPlan> plan = FindPlan();
  if (!plan) return OnExitingOptin();
  // Returns without OnExitingOptin, which would tear down the pop-up that is open.
  if (_isShowing) return Log::Warn(kTag, "IDFA Optin is already showing");

  // The two debug places skip the match with the remote setting. For the others a mismatch ends
  // the flow, so callers pass the place that they have just read.
  if (where != OptinPlace::DebugPanel && where != OptinPlace::DebugOptions && where != CurrentTestPlace()) {
    Log::Warn(kTag, "Cant show popup because {} != {}", NameOf(CurrentTestPlace()), NameOf(where));
    return OnExitingOptin();
  }
  if (!plan->occurence) {
    Log::Warn(kTag, "Unknown occurence of test {}", CurrentTestIdentifier);
    return OnExitingOptin();
  }
  Log::Info(kTag, "Trying to show warmup/optin: {}, {}, {}", CurrentTestIdentifier, NameOf(where),
            NameOf(*plan->occurence));
  // No exit here: a spent Once has already ended the flow inside the check, while a reached limit
  // leaves the controller alive.
  if (!PassesOccurence(*plan->occurence)) return;

  // Open and the dialog chain read the member, not the local plan, so it has to be filled first.
  _plan = std::move(*plan);
  _warmupChoice = kNoChoice;
  // Counted before Open, because the impression event reads the stored amount: the first show is
  // reported as 1.
  Records().CountShow();
  Open();
  _isShowing = true;
  IDFAOptin::Instance().OnIDFAOptinPopupShown();
}

std::optional<OptinPlan> IDFAOptinUI::FindPlan() const {
  const std::shared_ptr<const OptinSet> set = IDFAOptin::Instance().Data;
  // An absent set, an unknown identifier and an earlier answer all give an empty result, which
  // EnablePopup takes as the end of the flow.
  if (!set || set->configs().empty()) {
    Log::Warn(kTag, "Invalid data");
    return std::nullopt;
  }
  std::optional<OptinPlan> plan = OptinPlan::Find(*set, CurrentTestIdentifier);
  if (!plan) {
    Log::Warn(kTag, "Could not find test id {}", CurrentTestIdentifier);
  } else if (OptinRecords::HasOptinResponse()) {
    Log::Warn(kTag, "This user already answered the optin");
    return std::nullopt;
  }
  return plan;
}

bool IDFAOptinUI::PassesOccurence(Occurence occurence) {
  const auto isBelow = [this](int limit) {
    // The amount is read before this show is counted. With a limit of 3, the amounts 0, 1 and 2
    // pass, which makes three shows.
    if (Records().ShownAmount() < limit) return true;
    Log::Debug(kTag, "Reached the maximum amount of shows for this test {}", CurrentTestIdentifier);
    return false;
  };
  switch (occurence) {
    case Occurence::EveryTime:
      return CurrentTestIdentifier != kChainTest || !Records().WasCustomChoiceClicked();
    case Occurence::EveryLevel5: return isBelow(5);
    case Occurence::EveryLevel3: return isBelow(3);
    case Occurence::EvenNo: return true;
    case Occurence::Once: break;
  }
  // Once is the one case that leaves the switch. A second show is impossible, so the controller
  // goes as well.
  if (!Records().WasShown()) return true;
  Log::Debug(kTag, "Already showed {} once. Skipping", CurrentTestIdentifier);
  OnExitingOptin();
  return false;
}

void IDFAOptinUI::Open() {
  // Without a warm-up there is no warm-up impression to report, only that of the opt-in step.
  if (_plan.popupType == kNoWarmup) return BeginOptinStep();
  _warmupImpressionStartSeconds = Time::Now();
  LogOptinEvent(CurrentTestIdentifier, {"warmup_impression"});

  if (_plan.popupType == kSystemStyleDialog) {
    // Missing texts or buttons become empty strings, so the dialog is launched even with an
    // incomplete configuration.
    const OptinPlan::Text text = _plan.TextOrEmpty(_plan.textId);
    Records().SetOptinShowed();
    SystemDialogs::Instance().LaunchFakeTrackingNativePopup(
        {text.title, text.nativeDesc, ButtonText(_plan.buttons, OptinPlan::kYes).value_or(""),
         ButtonText(_plan.buttons, OptinPlan::kNo).value_or("")});
    // This dialog counts as warm-up and opt-in step at once, so both impressions are logged and
    // the opt-in clock starts here.
    BeginOptinStep();
  } else if (_plan.popupType == kDialogChain) {
    _dialogChain.Activate();
  } else {
    _view = OpenOptinView(*this, _plan);
  }
}

void IDFAOptinUI::BeginOptinStep() {
  _optinImpressionStartSeconds = Time::Now();
  LogOptinEvent(CurrentTestIdentifier, {.name = "optin_impression", .warmupChoice = kNoChoice});
}

void IDFAOptinUI::ShowBanner() {
  DisableAll();
  _view = Art::Ui::AddRect(object(), "Banner");
  _view->Add<IDFAOptinBanner>();
  // Set after DisableAll, which resets it.
  _isShowing = true;
}

void IDFAOptinUI::DisableAll() {
  // The handle is emptied before the object is destroyed, so a second call finds nothing to
  // remove.
  if (_view) std::exchange(_view, nullptr)->SetActive(false).Destroy();
  _isShowing = false;
}

void IDFAOptinUI::OnClickedYes(bool isDelayedClose) {
  // Comes before the request, since the answer's event reports this choice and measures from the
  // clock that it starts.
  TakeWarmupChoice(1);
  // Left up for an answer that never comes, the view would block the game for good.
  const bool answerComes = SystemDialogs::Instance().RequestTrackingAuthorization();
  _delayedPopupClose = isDelayedClose && answerComes;
  if (!_delayedPopupClose) CloseCurrentPopup();
}

void IDFAOptinUI::OnClickedNo() {
  OnClickedX();
  TakeWarmupChoice(0);
  // A no to the warm-up still leads to the system's request. The result can be ignored because the
  // view is already hidden.
  SystemDialogs::Instance().RequestTrackingAuthorization();
}

void IDFAOptinUI::OnClickedX() {
  CloseCurrentPopup();
  IDFAOptin::Instance().OnIDFAOptinPopupClosed();
}

void IDFAOptinUI::TakeWarmupChoice(int option) {
  _warmupChoice = option;
  LogOptinEvent(
      CurrentTestIdentifier,
      {.name = "warmup_click", .option = option, .duration = Time::Now() - _warmupImpressionStartSeconds});
  // The opt-in step begins where the warm-up ends, so the two durations do not overlap.
  _optinImpressionStartSeconds = Time::Now();
}

void IDFAOptinUI::CloseCurrentPopup() {
  LogInfo("Closing popup {}", _plan.popupType);
  // Hides the view but keeps the handle; DisableAll destroys it later.
  if (_view) _view->SetActive(false);
}

void IDFAOptinUI::OnChoiceToAtt(Wexa::TrackingAuthorizationStatus status) {
  const bool yes = status == Wexa::TrackingAuthorizationStatus::AUTHORIZED;
  // While the chain takes the answer for itself, nothing is stored and the pop-up still counts as
  // showing.
  if (_plan.popupType == kDialogChain && _dialogChain.OnChoice(yes)) return;

  if (std::exchange(_delayedPopupClose, false)) CloseCurrentPopup();
  _isShowing = false;
  IDFAOptin::Instance().OnIDFAOptinPopupClosed();
  Log::Debug(yes ? "OnClickedYesToRealPopup" : "OnClickedNoToRealPopup", "Clicked {} to real popup",
             yes ? "yes" : "no");
  OptinRecords::SetOptinResponse(yes);
  // A yes to the warm-up followed by a refusal in the system dialog sends option 0 with warm-up
  // choice 1. Without a warm-up choice the latter is -1.
  LogOptinEvent(CurrentTestIdentifier,
                {"optin_click", yes ? 1 : 0, _warmupChoice, Time::Now() - _optinImpressionStartSeconds});
  OnExitingOptin();
}

void IDFAOptinUI::OnExitingOptin() {
  DisableAll();
  // Cleared first, so that static calls see no controller from here on. Callers must not touch
  // members after this method.
  _instance = nullptr;
  object().Destroy();
}

void InstallOptinCanvas() {
  const std::string test = Wexa::Settings::Instance().OptinTest;
  if (test.empty()) return;
  Wexa::WexaGameConfig::Instance().GameConfigFetched += [test, created = false]() mutable {
    // The flag lives in the handler, so a repeated fetch creates no second canvas, even after the
    // first has been destroyed.
    if (!std::exchange(created, true)) NewObject("IDFAOptinCanvas").Add<IDFAOptinUI>(test);
  };
}

}  // namespace Hometide
