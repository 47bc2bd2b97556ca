#pragma once

#include <string>
#include <vector>

#include "screens/consent/user_consent_language.h"

namespace Hometide {

/// The consent texts in every language that we have, and the choice among them.
class UserConsentLocalization {
public:
  /// Chooses the device's language.
  UserConsentLocalization();

  /// The device's language and country, such as "en-us".
  static std::string GetLanguageIso();

  void SetLanguage(const std::string& languageIso);
  /// The record for the current language, or for its language in another country, or else the English one.
  const UserConsentLanguage& GetLocalization() const;

private:
  std::string _currentLanguage;
};

}  // namespace Hometide
