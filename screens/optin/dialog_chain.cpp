#include "screens/optin/dialog_chain.h"

#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "screens/optin/idfa_optin_ui.h"

namespace Hometide {

void IDFAOptinPopupType17::Activate() {
  _moreInfoTransitioned = false;
  _yesOnce = false;
  TransitionBase();
}

bool IDFAOptinPopupType17::OnChoice(bool yes) {
  if (_yesOnce) return false;
  if (std::exchange(_moreInfoTransitioned, false)) {
    TransitionBase();
    return true;
  }
  Wexa::Log::Debug("OnChoice", "Type17 choice: {}", Wexa::StringUtils::TrueOrFalse(yes));
  if (!yes) return OnNo();

  _yesOnce = true;
  _controller.OnClickedYes(false);
  OptinRecords(_controller.CurrentTestIdentifier).SetCustomChoiceClicked();
  return true;
}

bool IDFAOptinPopupType17::OnNo() {
  const bool hasSteps = _plan.HasExtra(Extras::Multiple);
  if (hasSteps) {
    const std::vector<int64_t> steps = _plan.Steps({Extras::Multiple});
    const OptinPlan::Text text = _plan.TextOrEmpty(steps[_currentMultipleIndex % steps.size()]);
    _currentMultipleIndex = (_currentMultipleIndex + 1) % steps.size();
    Ask(text.title, text.nativeDesc);
  }

  if (_plan.HasExtra(Extras::MultipleEndless)) {
    const std::vector<int64_t> steps = _plan.Steps({Extras::MultipleEndless});
    if (_currentMultipleIndex >= steps.size()) {
      _currentMultipleIndex = 0;
      return false;
    }
    const OptinPlan::Text text = _plan.TextOrEmpty(steps.front());
    Tell(text.title, text.desc);
    return true;
  }
  if (const OptinPlan::Extra* moreInfo = _plan.GetExtraData(Extras::MoreInfoTransition)) {
    _moreInfoTransitioned = true;
    Tell(_plan.TextOrEmpty(_plan.textId).title, TranslateText(moreInfo->text));
    return true;
  }
  return hasSteps;
}

void IDFAOptinPopupType17::TransitionBase() const {
  const OptinPlan::Text text = _plan.TextOrEmpty(_plan.textId);
  Ask(text.title, text.desc);
}

void IDFAOptinPopupType17::Ask(const std::string& title, const std::string& message) const {
  const std::optional<std::string> yes = ButtonText(_plan.buttons, OptinPlan::kYes);
  const std::optional<std::string> no = ButtonText(_plan.buttons, OptinPlan::kNo);
  CallNative((yes ? 1 : 0) + (no ? 1 : 0), {title, message, yes.value_or(""), no.value_or("")});
}

void IDFAOptinPopupType17::CallNative(int buttonCount, const SystemDialogs::Dialog& dialog) const {
  if (_plan.HasExtra(Extras::VerticalNativeButtons)) {
    SystemDialogs::Instance().LaunchFakeTrackingNativePopup(dialog);
  } else {
    SystemDialogs::Instance().LaunchFakeTrackingNativePopupV2(buttonCount, dialog);
  }
}

}  // namespace Hometide
