#include "screens/consent/gdpr_window_controller.h"

#include "platform/device.h"
#include "platform/services.h"
#include "screens/consent/unicode_to_kruti.h"

namespace Hometide {

UserConsentSettings UserConsentSettings::Load() {
  return {Services::Text("consent.company_name"), Services::Text("consent.terms_link"),
          Services::Text("consent.privacy_link")};
}

void GDPRWindowController::Initialize(const UserConsentLanguage& language,
                                      const UserConsentSettings& settings) {
  const bool toKruti = language.IsHindi() && hindiFontIsKruti;
  const auto show = [&](Label& label, const std::string& text) {
    label.text = toKruti ? UnicodeToKruti::Convert(text) : text;
    label.style.displayOrder = language.GoesOverflow();
    label.wrap = !language.GoesOverflow();
  };
  show(*headerText, language.Header());
  show(*termsText, language.Terms());
  show(*privacyText, language.Privacy());
  show(*acceptText, language.Accept());
  show(*gdprText, language.Description(settings.companyName));

  termsButton->onClick += [link = settings.termsLink] { Device::Instance().OpenUrl(link); };
  privacyButton->onClick += [link = settings.privacyLink] { Device::Instance().OpenUrl(link); };
}

}  // namespace Hometide
