#include "screens/consent/user_consent_language.h"

#include <ranges>

#include "engine/text/utf8.h"
#include "screens/consent/display_order.h"
#include "screens/consent/replace_all.h"

namespace Hometide {
namespace {

/// Already in display order.
constexpr char kHebrewDescription[] =
    "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו <companyname> לש\n.תויטרפה תוינידמ "
    "תא יתארקש";
constexpr char32_t kArabicTah = 0x0637;
constexpr size_t kLongButtonText = 18;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string WithCompany(std::string text, const std::string& companyName) {
  ReplaceAll(text, UserConsentLanguage::kPlaceholderCompany, companyName);
  return text;
}

/// Breaks the line at the space to the left of the first `letter`.
void BreakBefore(std::u32string& text, char32_t letter) {
  const size_t found = text.find(letter);
  if (found != text.npos && found > 0) text.insert(found - 1, 1, U'\n');
}

/// Shaped text cannot be wrapped by a left-to-right label: it is broken here, and read from its right end.
std::string ArabicLines(const std::string& description, const std::u32string& company) {
  std::u32string text = DecodeUtf8(ShapeArabic(description));
  if (!company.empty()) BreakBefore(text, company.front());
  if (company.size() >= UserConsentLanguage::kLongCompanyName && text.rfind(company.back()) != text.npos) {
    text.insert(text.rfind(company.back()) + 1, 1, U'\n');
  }
  BreakBefore(text, kArabicTah);

  std::u32string lines;
  for (const auto line : std::views::split(text, U'\n'))
    lines.insert(0, std::u32string(line.begin(), line.end()) + U'\n');
  return EncodeUtf8(lines);
}

}  // namespace

bool UserConsentLanguage::FallbackIso(const std::string& iso) const {
  return iso.substr(0, iso.find('-')) == languageIso.substr(0, languageIso.find('-'));
}

std::string UserConsentLanguage::Description(const std::string& companyName) const {
  if (IsHebrew()) return WithCompany(kHebrewDescription, companyName);
  const std::string text = WithCompany(GDPRDescription, companyName);
  return IsArabic() ? ArabicLines(text, DecodeUtf8(companyName)) : Trimmed(text);
}

std::pair<std::string, std::string> UserConsentLanguage::DescriptionAroundCompany() const {
  const size_t name = GDPRDescription.find(kPlaceholderCompany);
  if (name == std::string::npos) return {"", Trimmed(GDPRDescription)};
  return {Trimmed(GDPRDescription.substr(0, name)),
          Trimmed(GDPRDescription.substr(name + kPlaceholderCompany.size()))};
}

std::string UserConsentLanguage::Accept() const { return Trimmed(Prepared(GDPRAcceptButton)); }

std::string UserConsentLanguage::Prepared(const std::string& text) const {
  if (IsArabic()) return ShapeArabic(text);
  return IsHebrew() ? TextRtlConverter::SwitchRTL(text) : Trimmed(text);
}

std::string UserConsentLanguage::ButtonText(const std::string& text) const {
  std::string prepared = Prepared(text);
  const size_t lastSpace = prepared.rfind(' ');
  if (DecodeUtf8(prepared).size() >= kLongButtonText && lastSpace != prepared.npos)
    prepared[lastSpace] = '\n';
  return Trimmed(prepared);
}

}  // namespace Hometide
