#pragma once

#include "platform/system_dialogs.h"
#include "screens/optin/optin_plan.h"

namespace Hometide {

class IDFAOptinUI;

/// Popup type 17: in place of a view, a chain of dialogs in the system's look.
class IDFAOptinPopupType17 {
public:
  IDFAOptinPopupType17(IDFAOptinUI& controller, const OptinPlan& plan)
      : _controller(controller), _plan(plan) {}

  /// Launches the first dialog.
  void Activate();
  /// Returns whether the chain has taken the answer. If not, it is final.
  bool OnChoice(bool yes);

private:
  bool OnNo();
  void TransitionBase() const;
  /// With the test's own buttons.
  void Ask(const std::string& title, const std::string& message) const;

  /// With the one button "Back".
  void Tell(const std::string& title, const std::string& message) const {
    CallNative(1, {title, message, "Back"});
  }

  void CallNative(int buttonCount, const SystemDialogs::Dialog& dialog) const;

  IDFAOptinUI& _controller;
  const OptinPlan& _plan;
  size_t _currentMultipleIndex = 0;
  bool _moreInfoTransitioned = false;
  bool _yesOnce = false;
};

}  // namespace Hometide
