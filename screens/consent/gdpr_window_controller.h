#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "screens/consent/hindi_block_controller.h"
#include "screens/consent/user_consent_language.h"

namespace Hometide {

struct UserConsentSettings {
  std::string companyName;
  std::string termsLink;
  std::string privacyLink;

  /// From the "consent" member of the services file.
  static UserConsentSettings Load();
};

/// The consent window. Accepting is the only way to close it.
class GDPRWindowController : public Component {
public:
  Handle<Label> headerText, gdprText, termsText, privacyText, acceptText;
  Handle<Button> acceptButton, termsButton, privacyButton;
  Handle<HindiBlockController> hindiBlockController;
  /// Whether the template's Hindi font is in the legacy Kruti encoding, and not in Unicode.
  bool hindiFontIsKruti = false;

  void Initialize(const UserConsentLanguage& language, const UserConsentSettings& settings);

  /// Listeners of the accept button run in the order they were added.
  void AddOnClickListener(std::function<void()> listener) { acceptButton->onClick += std::move(listener); }
};

}  // namespace Hometide
