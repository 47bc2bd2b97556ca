#pragma once

#include "kit/foundation/auto_singleton.h"
#include "screens/privacy/privacy_screen.h"

namespace Hometide {

/// The canvas of the kit's privacy screens. It shows one at a time, and the support banner besides.
class GDPRUI : public Wexa::AutoSingletonComponent<GDPRUI> {
public:
  /// Leaves the support banner as it is.
  void DeactivateAllScreens();
  void ActivateInitialScreen();

  void ActivateFirstConsentScreen() { ActivateInitialScreen(); }

  /// Both carry the choice about advertising that the player is about to confirm.
  void ActivateWarningScreen(bool adOption);
  void ActivateLastScreen(bool adConsent);
  /// The variant that fits the session's answer.
  void ActivateSettingsPanel();
  void ActivateDeleteScreen();
  void ActivateSupportBanner();

  /// Shows a screen by its class, in place of the others.
  template <std::derived_from<PrivacyScreen> T>
  T& Activate() {
    DeactivateAllScreens();
    T& screen = Show<T>();
    _current = screen.object();
    return screen;
  }

protected:
  void OnCreate() override;

private:
  template <class T>
  T& Show() {
    T* screen = object().GetInChildren<T>(/*includeInactive=*/true);
    if (!screen) screen = &Art::Ui::AddRect(object(), "Screen").Add<T>();
    screen->object().SetSiblingIndex(-1).SetActive(true);
    return *screen;
  }

  Handle<Object> _current;
};

/// The "GDPRCanvas" template.
void BuildGDPRCanvas(Object& object);

}  // namespace Hometide
