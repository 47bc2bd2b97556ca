#pragma once

#include <string>

#include "platform/outside_service.h"

namespace Hometide {

/// The system's own screens around its tracking permission. A port that has them hands each dialog's answer
/// to `IDFAOptinUI::OnChoiceToAtt`. This class is the local implementation too: it shows nothing.
class SystemDialogs : public OutsideService<SystemDialogs> {
public:
  /// A question of the game's in the system's look.
  struct Dialog {
    std::string title;
    std::string message;
    std::string yesButtonText;
    std::string noButtonText;
  };

  static std::unique_ptr<SystemDialogs> MakeLocal() { return std::make_unique<SystemDialogs>(); }

  /// Asks the system's own question. Returns whether an answer will come.
  virtual bool RequestTrackingAuthorization() { return false; }

  /// With one button above the other.
  virtual void LaunchFakeTrackingNativePopup(const Dialog& dialog) {}

  /// With its buttons side by side.
  virtual void LaunchFakeTrackingNativePopupV2(int buttonCount, const Dialog& dialog) {}

  virtual void LaunchInAppBrowser(const std::string& url) {}

  virtual void GoToTrackingSettings() {}
};

}  // namespace Hometide
