#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Hometide {

/// The consent window's five texts in one language. The getters prepare them for display.
struct UserConsentLanguage {
  static constexpr std::string_view kPlaceholderCompany = "<companyname>";
  static constexpr size_t kLongCompanyName = 12;  ///< Letters from which the name takes a line of its own.

  std::string languageIso;
  std::string GDPRDescription;
  std::string GDPRAcceptButton;
  std::string GDPRHeader;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;

  bool IsArabic() const { return languageIso == "ar"; }

  bool IsHebrew() const { return languageIso == "iw-IL"; }

  bool IsHindi() const { return languageIso == "hi"; }

  bool IsThai() const { return languageIso == "th"; }

  /// Its texts are in display order and broken into lines already.
  bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

  /// Whether the code names this language, in whatever country.
  bool FallbackIso(const std::string& iso) const;

  std::string Header() const { return Prepared(GDPRHeader); }

  std::string Description(const std::string& companyName) const;
  /// What stands before the company's name, and what stands after it.
  std::pair<std::string, std::string> DescriptionAroundCompany() const;
  std::string Accept() const;

  std::string Terms() const { return ButtonText(GDPRTermsButton); }

  std::string Privacy() const { return ButtonText(GDPRPrivacyButton); }

private:
  std::string Prepared(const std::string& text) const;
  std::string ButtonText(const std::string& text) const;
};

}  // namespace Hometide
