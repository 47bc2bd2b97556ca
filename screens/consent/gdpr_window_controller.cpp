#include "screens/consent/gdpr_window_controller.h"

#include "engine/scene/object.h"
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
  const auto encoded = [&](const std::string& text) {
    return toKruti ? UnicodeToKruti::Convert(text) : text;
  };
  const auto show = [&](Label& label, const std::string& text) {
    label.text = encoded(text);
    // Right-to-left texts come in display order with their lines already broken: breaking them again would
    // put a label's lines in the wrong order, so none of them wraps.
    label.style.displayOrder = language.GoesOverflow();
    label.wrap = !language.GoesOverflow();
  };
  show(*headerText, language.Header());
  show(*termsText, language.Terms());
  show(*privacyText, language.Privacy());
  show(*acceptText, language.Accept());
  show(*gdprText, language.Description(settings.companyName));

  if (language.IsThai()) {
    // Thai takes sizes of its own, each the largest that a label may have before it shrinks to fit. The link
    // buttons shrink too: at a fixed size their texts would spill out of them.
    constexpr float kThaiHeader = 80, kThaiDescription = 120, kThaiAccept = 80, kThaiLinks = 80;
    headerText->style.size = kThaiHeader;
    gdprText->style.size = kThaiDescription;
    acceptText->style.size = kThaiAccept;
    termsText->style.size = privacyText->style.size = kThaiLinks;
  }

  gdprText->object().SetActive(!language.IsHindi());
  hindiBlockController->object().SetActive(language.IsHindi());
  if (language.IsHindi()) {
    const auto [beforeName, afterName] = language.DescriptionAroundCompany();
    hindiBlockController->SetDescription(encoded(beforeName), encoded(afterName));
    hindiBlockController->SetCompanyName(settings.companyName);
  }

  termsButton->onClick += [link = settings.termsLink] { Device::Instance().OpenUrl(link); };
  privacyButton->onClick += [link = settings.privacyLink] { Device::Instance().OpenUrl(link); };
}

}  // namespace Hometide
