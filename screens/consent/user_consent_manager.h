#pragma once

#include <functional>
#include <string>

#include "screens/consent/user_consent_localization.h"

namespace Hometide {

/// The consent gate: asks once, at the first start, and stores the answer under "cons".
class UserConsentManager {
public:
  static UserConsentManager& Instance();

  UserConsentManager();

  /// Calls back at once if the player has answered before, and otherwise when the window is accepted.
  void HandleGdpr(std::function<void()> onConfirmed);
  /// Shows the window again, without reading or storing an answer.
  void ShowGdprWithoutConsent();
  void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);

  bool HasUserConsent() const { return _hasUserConsent; }

  bool NoAnsweredBefore() const { return _noAnsweredBefore; }

  void SetConsent();
  void RemoveConsent();

private:
  void ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent);
  void Store(int answer);

  UserConsentLocalization _userConsentLocalization;
  bool _hasUserConsent = false;
  bool _noAnsweredBefore;
};

}  // namespace Hometide
